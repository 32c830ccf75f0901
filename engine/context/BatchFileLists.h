#pragma once

#include "foundation/FileList.h"
#include "foundation/NameDictionary.h"
#include "foundation/String.h"
#include "foundation/StringList.h"

#include <set>
#include <utility>

namespace vpg {

// The input files of a batch with the texts that go with each, and the
// batch's progress. The file search itself is the FileList part.
class BatchFileLists : public FileList {
public:
    // Four parallel lists, one entry per input file.
    StringList inputNames;      // folder + name, as the search gives it
    StringList specifications;  // the file specification it was found from
    StringList policyFileNames; // the policy file the caller gave for the batch
    StringList companionTexts;  // empty for every file in this program
    int fileIndex = 0;          // 1-based while a file is converted
    int firstFile = 0;
    int lastFile = 0;
    int overwrite = 0;  // from the OVERWRITE option
    int subFolders = 0; // SUBFOLDERS: search sub-folders too
    int ruleSet = 0;    // set by the policy-file reader
    int indexFlag = 0;  // INDEX
    // Work texts of the tag code; the first holds the tag name "FOLIO" of the
    // folio-scope look-up.
    String tagWorkTexts[2];
    NameDictionary mailHeaderNames; // used by the line analysis

    // 1 when the file is not yet in the batch, which from now on holds it: a
    // file named twice (under any name) is converted once. A file that
    // cannot be looked at is always new.
    int TakeFileIdentity(const String& name);
    void ForgetFileIdentities() { identities_.clear(); }

private:
    // The device and inode of each file in the batch.
    std::set<std::pair<unsigned long long, unsigned long long>> identities_;
};

} // namespace vpg
