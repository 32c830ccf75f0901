/*
 * Supplies the fixed facts of the product, such as names, versions, web locations and build date,
 * and looks up month names. Results go into the caller's arguments, whose former content is
 * replaced. Both web locations are built from one site constant, so a change there reaches each of
 * them.
 */
#include "engine/context/ProductConstants.h"

#include "engine/context/MonthNameData.h"

namespace vpg {
namespace {

// The maker's web site (a setting of the product).
constexpr const char* kMakerWebSite = "https://www.velupage.org";

} // namespace

void GetProductDetails(String& name, String& shortVersion, String& fullVersion) {
    name.Assign("Velupage");
    shortVersion.Assign("0.9");
    fullVersion.Assign("0.9.0.9");
}

String GetProductName() {
    String name;
    String shortVersion;
    String fullVersion;
    GetProductDetails(name, shortVersion, fullVersion);
    return name;
}

void GetConsoleProgramName(String& name) {
    name.Assign("vpgcons");
}

void GetDocumentationLocation(String& baseLocation, String& fileName) {
    baseLocation.Assign(kMakerWebSite);
    baseLocation.Append("/doco/");
    fileName.Assign("velupage.html");
}

void GetOutputExtension(const String&, int, String& extension) {
    extension.Assign(".pdf");
}

void GetProductWebPages(String& location) {
    location.Assign(kMakerWebSite);
    location.Append("/velupage/");
}

void GetBuildDate(int& month, int& year) {
    month = 5;
    year = 2007;
}

void GetMonthName(int language, int month, String& name) {
    name.Clear();
    if (month < 1 || month > 12) {
        return;
    }
    // Language 4 reads row 3; codes such as 0 or 10 fall back to row 0, English.
    int row = language >= 1 && language <= kMonthNameLanguages ? language - 1 : 0;
    String months(kMonthNameHalves[row][0]);
    months.Append(kMonthNameHalves[row][1]);
    // Fields count through both halves, so month 7 is the first name of the second half.
    months.GetField(month, ',', name);
}

} // namespace vpg
