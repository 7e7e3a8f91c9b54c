#pragma once

#include "support/drive_client.h"
#include "support/local_services.h"

// What a player does in the hub's sign-in form.

/// The form must be open, or opening.
inline void SubmitCredentials(DriveClient& app, const std::string& email, const std::string& password) {
  app.Fill("Email/Field", email);
  app.Fill("Password/Field", password);
  app.Click("Buttons/Login");
}

inline void AcceptTerms(DriveClient& app) {
  app.Click("I accept the terms of use");
  app.Click("Continue");
  app.WaitUntilGone("Terms of use");
}

/// From the shelves, for a player who has not used this installation before.
inline void SignIn(DriveClient& app, const TestPlayer& player) {
  app.Click("Sign in");
  SubmitCredentials(app, player.email, player.password);
  AcceptTerms(app);
}

/// From the shelves, through the sign-in that the lobby asks for, for a player who has not used this
/// installation before.
inline void EnterLobby(DriveClient& app, const TestPlayer& player) {
  app.Click("Lobby");
  SubmitCredentials(app, player.email, player.password);
  AcceptTerms(app);
  app.Wait("Open matches");
}

/// From the main bar's options, confirmed.
inline void SignOut(DriveClient& app) {
  app.Click("Row/Options");
  app.Click("Account");
  app.Click("Sign out");
  app.Click("Buttons/LogOut");
}
