#pragma once

namespace vpg {

class FC;
class String;

// Splits the sender text of a From header into the sender's name, e-mail
// address and date and time; each part is empty when none was found.
void ExtractMailSender(FC& fc, const String& sender, String& name, String& address,
                       String& dateTime);

} // namespace vpg
