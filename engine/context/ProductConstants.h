#pragma once

#include "foundation/String.h"

namespace vpg {

// The product's name, short version and full version.
void GetProductDetails(String& name, String& shortVersion, String& fullVersion);
// The product's name alone.
String GetProductName();
// The name of the console edition.
void GetConsoleProgramName(String& name);
// Where the documentation lives: the folder on the maker's web site and the
// file name of its first page.
void GetDocumentationLocation(String& baseLocation, String& fileName);
// The extension of the output files: ".pdf" whatever the input and type.
void GetOutputExtension(const String& inputExtension, int outputType, String& extension);
// The web address of the product's page.
void GetProductWebPages(String& location);
void GetBuildDate(int& month, int& year);
// Month n (1-12) in the language (Windows-1252 text, Russian Windows-1251);
// English for a language without a list, empty for a month outside 1-12.
void GetMonthName(int language, int month, String& name);

} // namespace vpg
