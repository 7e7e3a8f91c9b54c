#pragma once

#include <string>

#include "foundation/vocabulary.h"

namespace hfi::core::platform {

/// Has the account service send an invitation in the player's name; it has no time limit. A refusal's status
/// is its HTTP code, and its exception's message is the answer's body.
class SendInvitationEmail : public FailableCommand {
 public:
  SendInvitationEmail(std::string platformAccountURI, std::string client, std::string recipient,
                      std::string locale);

 private:
  Routine execute() override;

  std::string platformAccountURI;
  std::string client;
  /// Whom the invitation goes to.
  std::string tostring;
  std::string locale;
};

}  // namespace hfi::core::platform
