#pragma once

#include "online/account/eula_renderer.h"
#include "online/account/login_form.h"

namespace online {

/// It needs the terms and the reset-password dialog in its scene. It closes by itself after a sign-in, and
/// stays for another try after a failure.
qiv::src::menus::LoginForm& BuildLoginForm(SceneObject& canvas, std::string client);
qiv::src::menus::EulaRenderer& BuildTerms(SceneObject& canvas);
void BuildResetPassword(SceneObject& canvas);
void BuildChangePassword(SceneObject& canvas);
void BuildLogOutConfirmation(SceneObject& canvas);
void BuildThanksForRegistering(SceneObject& canvas);

}  // namespace online
