/*
 * Links the dialog to the engine context and turns typed paths into names. AttachContext has to
 * run before a policy change can mark a pass for repeating, since the notify methods return early
 * while no context is stored. DeriveOutputName proposes a result name from the window's input
 * folder and specification, and SplitDialogPath cuts a typed path into the folder and name that
 * StartConversion works with.
 */
#include "ui/desktop/BaseDialog.h"

#include "engine/context/Context.h"
#include "foundation/PathHelpers.h"
#include "policies/PolicyValue.h"

namespace vpg {

BaseDialog::BaseDialog(Platform& platform) : platform_(platform) {}

BaseDialog::~BaseDialog() = default;

void BaseDialog::AttachContext(vpg::Context* context) {
    Context = context;
    for (FC* policies : {&AnalysisPassPolicies, &ContentsPassPolicies, &UserPolicies, &FilePolicies,
                         &OutputPassPolicies}) {
        policies->AttachContext(context);
    }
}

int BaseDialog::DeriveOutputName(const String& inputSpecification, String& outputName) {
    const String path = GetInputFolder() + inputSpecification;
    const char* text = path.GetText();
    const int length = path.GetLength();
    int nameStart = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == '/') {
            nameStart = i + 1;
        }
    }
    // Wildcards and lists show in the file name only; so does the extension.
    bool wildcard = false;
    int lastDot = -1;
    for (int i = nameStart; i < length; ++i) {
        wildcard = wildcard || text[i] == '*' || text[i] == '%' || text[i] == '"';
        if (text[i] == '.') {
            lastDot = i;
        }
    }
    // A dot counts only after the name's first character: "/in/a.b.txt" gives "a.b.pdf", while
    // "/in/.notes" keeps its whole name and gives ".notes.pdf".
    const int end = lastDot > nameStart ? lastDot : length;
    int result = 1;
    String base;
    if (length == 0 || text[0] == '"' || text[0] == ' ' || wildcard) {
        base.Assign("*");
        result = 0;
    } else {
        base.AssignSubstring(text, 0, end);
    }
    base.Append(".pdf");
    String folder;
    String name;
    String extension;
    SplitPath(base, folder, name, extension);
    outputName = name + extension;
    DerivedOutputName = outputName;
    return result;
}

void SplitDialogPath(const String& path, String& folder, String& name) {
    const char* text = path.GetText();
    const int length = path.GetLength();
    int split = 0;
    int quote = -1;
    // The quote takes precedence over slashes, because quoted names may hold slashes themselves:
    // /a/"b" "c" splits at index 3, into /a/ and "b" "c".
    if (path.FindChar(0, '"', quote, 1)) {
        split = quote;
    } else {
        for (int i = 0; i < length; ++i) {
            if (text[i] == '/') {
                split = i + 1;
            }
        }
    }
    // The copy lets a caller pass the same String as path and as folder or name; the first
    // assignment would otherwise change the text the second one reads.
    const String whole(path);
    folder.AssignSubstring(whole.GetText(), 0, split);
    name.AssignSubstring(whole.GetText(), split, length - split);
}

void BaseDialog::NotifyPolicyChange(const PolicyValue& policy) {
    NotifyCategoryChange(policy.GetCategory());
}

void BaseDialog::NotifyCategoryChange(int category) {
    if (Context == nullptr) {
        return;
    }
    if (category == 2) {
        Context->analysisPass = 1;
    } else if (category == 4) {
        Context->contentsPass = 1;
        Context->outputPass = 1;
    }
}

} // namespace vpg
