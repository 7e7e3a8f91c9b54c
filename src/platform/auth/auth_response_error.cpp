/*
 * Ties the refusal's fields to their JSON keys, such as `locKey` to `loc`.
 */
#include "platform/auth/auth_response_error.h"

#include "runtime/json/members.h"

void hfi::core::platform::authentication::AuthResponseError::Describe(runtime::MemberList& members) {
  members.Add("error", code).Add("message", text).Add("loc", locKey).Add("url", infoUrl);
}
