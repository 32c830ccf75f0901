/*
 * Stores the month names as constant text, one row for each language, January to June in the first
 * half and July to December in the second. A reader joins both halves and picks a name by its
 * place between the commas.
 */
#include "engine/context/MonthNameData.h"

namespace vpg {

// The comma that ends each first half keeps June and July apart once joined. Accented letters are
// byte escapes, and "D\xE9" is cut before "cembre" because a hex escape would also take the
// following c and e as digits.
const char* const kMonthNameHalves[kMonthNameLanguages][2] = {
    {"January,February,March,April,May,June,", "July,August,September,October,November,December,"},
    {"Januar,Februar,M\xE4rz,April,Mai,Juni,", "Juli,August,September,Oktober,November,Dezember,"},
    {"Enero,Febrero,Marzo,Abril,Mayo,Junio,",
     "Julio,Agosto,Septiembre,Octubre,Noviembre,Diciembre,"},
    {"Janvier,F\xE9vrier,Mars,Avril,Mai,Juin,", "Juillet,Ao\xFBt,Septembre,Octobre,Novembre,D\xE9"
                                                "cembre,"},
    {"Janeiro,Fevereiro,Mar\xE7o,Abril,Maio,Junho,",
     "Julho,Agosto,Setembro,Outubro,Novembro,Dezembro,"},
    {"Gennaio,Febbraio,Marzo,Aprile,Maggio,Giugno,",
     "Luglio,Agosto,Settembre,Ottobre,Novembre,Dicembre,"},
    {"Januari,Februari,Mars,April,Maj,Juni,", "Juli,Augusti,September,Oktober,November,December,"},
    // Windows-1251
    {"\xDF\xED\xE2\xE0\xF0\xFC,\xD4\xE5\xE2\xF0\xE0\xEB\xFC,\xCC\xE0\xF0\xF2,"
     "\xC0\xEF\xF0\xE5\xEB\xFC,\xCC\xE0\xE9,\xC8\xFE\xED\xFC,",
     "\xC8\xFE\xEB\xFC,\xC0\xE2\xE3\xF3\xF1\xF2,\xD1\xE5\xED\xF2\xFF\xE1\xF0\xFC,"
     "\xCE\xEA\xF2\xFF\xE1\xF0\xFC,\xCD\xEE\xFF\xE1\xF0\xFC,\xC4\xE5\xEA\xE0\xE1\xF0\xFC,"},
    {"Januari,Februari,Maart,April,Mei,Juni,",
     "Juli,Augustus,September,Oktober,November,December,"},
};

} // namespace vpg
