#pragma once

namespace vpg {

class BaseDialog;

// Rebuilds the owner's SheetPolicies, the set a sheet shows, just before a
// sheet opens: back to the defaults, attached to the owner's Context, then
// the analysis results when there are any, the policy file's set policies
// when one is loaded and, with withUserChanges, the user's changes (each
// copy marking what it copies set). The Diagnostics page alone opens
// without the user's changes.
void RebuildSheetPolicies(BaseDialog& owner, bool withUserChanges);

} // namespace vpg
