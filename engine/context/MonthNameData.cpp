#include "engine/context/MonthNameData.h"

namespace vpg {

const char* const kMonthNameHalves[kMonthNameLanguages][2] = {
    {"January,February,March,April,May,June,", "July,August,September,October,November,December,"},
    {"Januar,Februar,M\xE4rz,April,Mag,Juni,", "Juli,August,September,Oktober,November,Dezember,"},
    {"Enero,Febrero,Marcha,Abril,Puede,Junio,",
     "Julio,Agosto,Septiembre,Octubre,Noviembre,Diciembre,"},
    {"Janvier,F\xE9vrier,Mars,Avril,Peut,Juin,", "Juillet,Ao\xFBt,Septembre,Octobre,Novembre,D\xE9"
                                                 "cembre,"},
    {"Janeiro,Fevereiro,Mar\xE7o,Abril,Pode,Junho,",
     "Julho,Agosto,Setembro,Outubro,Novembro,Dezembro,"},
    {"Gennaio,Febbraio,Marzo,Aprile,Pu\xF2,Giugno,",
     "Luglio,Agosto,Settembre,Ottobre,Novembre,Dicembre,"},
    {"Januari,Februari,Mars,April,Maj,Juni,", "Juli,Augusti,September,Oktober,November,December,"},
    {"ru: January,February,March,April,May,June,",
     "ru: July,August,September,October,November,December,"},
    {"Januari,Februari,Maart,April,Mei,Juni,",
     "Juli,Augustus,September,Oktober,November,December,"},
};

} // namespace vpg
