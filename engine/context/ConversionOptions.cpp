/*
 * Returns an options object to its start values, so that nothing from an earlier run is carried
 * over.
 */
#include "engine/context/ConversionOptions.h"

#include <initializer_list>

namespace vpg {

void ConversionOptions::Reset() {
    // The int fields have no initialisers and the constructor relies on this list, so a flag added
    // to the class must be added here too or it starts undefined.
    for (int* flag :
         {&contents, &dosNames,        &debug,  &list,          &simple,    &samplePolicy,
          &log,      &links,           &tags,   &commaTable,    &textTable, &tabTable,
          &rtf,      &contextIn,       &frames, &markupRemoval, &overwrite, &concatenate,
          &console,  &compositionUnit, &help,   &htmlSource,    &tree}) {
        *flag = 0;
    }
    echo = 1;
    for (String* text :
         {&inputSpecification, &policyFileName, &contextInputName, &logName, &linksFileName,
          &indexName, &samplePolicyName, &ruleSetName, &policyFolder}) {
        text->Clear();
    }
    output.Clear();
    contentsFile.Clear();
    contextFile.Clear();
}

} // namespace vpg
