#pragma once

namespace vpg {

class FC;
class PolicyLine;

// The lines of a policy file that set the values of a policy set that are not
// policies. Each reader acts only on a line that nothing has taken yet and
// whose name part (the text before the first colon) contains its key,
// compared without regard to case; the words it looks for are looked for in
// the value, and "none" counts only as the whole value ("(none)" or "none").
// A line a reader takes is marked matched with the reader's category, and
// the group set flag of its value goes on.

// «Link definition: "key" = "text" + "url"»: a user definition of the link
// dictionary (category 4); a line the dictionary refuses goes on.
void ReadLinkDefinitionLine(FC& policies, PolicyLine& line);
// "Rule set to be used": the rule set (FC::ReadRuleSetLine).
void ReadRuleSetPolicyLine(FC& policies, PolicyLine& line);
// "Indent position(s)" and "Hanging paragraph position(s)": up to six
// columns, or none (category 1). Indent positions are valid once one is read.
void ReadIndentPositionsLine(FC& policies, PolicyLine& line);
void ReadHangingPositionsLine(FC& policies, PolicyLine& line);
// "Include document section(s)" (category 3) and "Recognised USENET groups"
// (category 4): words added to the list, or none empties it.
void ReadIncludedSectionsLine(FC& policies, PolicyLine& line);
void ReadUsenetGroupsLine(FC& policies, PolicyLine& line);
// "Definition Char": "':'" and "'-'" enable a character (strong when the
// value says "strong"), none disables both (category 1).
void ReadDefinitionCharsLine(FC& policies, PolicyLine& line);
// "We have N  recognised headings", "Heading level N = <style>" and
// "Contents level N = <style>" (category 1). The number of levels is kept
// within 0 to 6; a style line for a level outside 0 to 5 is not taken. A
// style line's text is cut to the style.
void ReadHeadingStatisticsLine(FC& policies, PolicyLine& line);
// "bullet char": the character between the value's first two apostrophes
// joins the bullet characters (up to six), or none forgets them (category 1).
void ReadBulletCharLine(FC& policies, PolicyLine& line);

} // namespace vpg
