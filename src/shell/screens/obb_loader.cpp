/*
 * Builds the screen that loads the game's expansion file, and two samples of it for the screen
 * registry. BuildObbLoader puts the loader behaviour on the canvas, gives it its texts in five
 * languages and hands it the widgets it drives: the state text, the progress bar and the error
 * dialog. The dialog's two buttons call back into the loader. The samples switch the loader off
 * and write into the same widgets by hand.
 */
#include "shell/screens/obb_loader.h"

#include "theme/kit.h"
#include "theme/screen_registry.h"

namespace shell {
namespace {

using namespace theme;
using boardgames::obb::LocPairs;
using Loader = boardgames::obb::BoardgamesObbBehaviour;

// The arguments are told apart by position alone, in the order English, French, German, Italian,
// Spanish. All five are plain strings, so a swapped pair still compiles and shows one language's
// words to speakers of another.
LocPairs Translated(const char* english, const char* french, const char* german, const char* italian,
                    const char* spanish) {
  using enum Tessel::utils::localization::TextLocalization::Locale;
  return {{en_US, english}, {fr_FR, french}, {de_DE, german}, {it_IT, italian}, {es_ES, spanish}};
}

void GiveTexts(Loader& loader) {
  loader.initializingTitle = Translated("Getting ready…", "Préparation…", "Wird vorbereitet…",
                                        "Preparazione in corso…", "Preparando…");
  loader.downloadingTitle =
      Translated("Downloading game content…", "Téléchargement du contenu…", "Spielinhalte werden geladen…",
                 "Download dei contenuti…", "Descargando el contenido…");
  loader.verifyingTitle =
      Translated("Checking game content…", "Vérification du contenu…", "Spielinhalte werden geprüft…",
                 "Verifica dei contenuti…", "Comprobando el contenido…");
  loader.errorTitle = Translated("Download failed", "Échec du téléchargement", "Download fehlgeschlagen",
                                 "Download non riuscito", "Error de descarga");
  // Also for a server that answered, with an error or without the file: the words say only that the
  // download failed.
  loader.networkError =
      Translated("The game content could not be downloaded. Check your connection and try again.",
                 "Le contenu du jeu n’a pas pu être téléchargé. Vérifiez votre connexion et réessayez.",
                 "Die Spielinhalte konnten nicht heruntergeladen werden. Prüfe deine Verbindung und versuche "
                 "es erneut.",
                 "Impossibile scaricare i contenuti del gioco. Controlla la connessione e riprova.",
                 "No se pudo descargar el contenido del juego. Revisa tu conexión e inténtalo de nuevo.");
  loader.diskError =
      Translated("There is not enough room on this device. Free some space and try again.",
                 "Espace insuffisant sur cet appareil. Libérez de la place et réessayez.",
                 "Auf diesem Gerät ist zu wenig Speicher frei. Schaffe Platz und versuche es erneut.",
                 "Spazio insufficiente sul dispositivo. Libera spazio e riprova.",
                 "No hay espacio suficiente en el dispositivo. Libera espacio e inténtalo de nuevo.");
  loader.generalError =
      Translated("The game content could not be installed. Please try again.",
                 "Le contenu n’a pas pu être installé. Veuillez réessayer.",
                 "Die Spielinhalte konnten nicht installiert werden. Bitte versuche es erneut.",
                 "Impossibile installare i contenuti. Riprova.",
                 "No se pudo instalar el contenido. Inténtalo de nuevo.");
}

// Picks one translation while the screen is being built and passes it on as fixed words, not as a
// key. The loader's titles and errors are kept as whole sets instead, so that they can be picked
// when they are shown.
Words Localized(const LocPairs& texts) { return Literal(Loader::getLocalizedValue(texts)); }

void BuildErrorDialog(Box canvas, Loader& loader) {
  // Starts hidden, with a heading and a body that stay blank here: the loader receives both labels
  // together with the dialog. The backing of 0.7 dims the splash without covering it fully.
  const Box dialog = canvas.Column().Named("Error").Backed({Tone::Ground, 0.7F}).Centered().Hidden();
  const Box card = dialog.Card().Width(kNarrowPopup).Pad(kWideGap).Gap(kGap).Shadowed();
  loader.errorDialog = dialog;
  loader.errorTitleText = card.Heading();
  loader.errorBodyText = card.Text().Tinted(Tone::Muted);

  const Box buttons = card.Row().Align(Anchor::MiddleRight);
  buttons.Secondary(Localized(Translated("Quit", "Quitter", "Beenden", "Esci", "Salir")))
      .OnClick(loader, &Loader::Event_Exit);
  buttons
      .Primary(Localized(Translated("Try again", "Réessayer", "Erneut versuchen", "Riprova", "Reintentar")))
      .OnClick(loader, &Loader::Event_HandleRetryRequest);
}

/// The screen in mid-download, with a loader that never starts.
Loader& BuildSample(Box canvas) {
  Loader& loader = BuildObbLoader(canvas);
  // Switched off before the sample values are written, so that a running loader does not replace
  // them. The bar then stands at 0.6, three fifths full.
  loader.SetEnabled(false);
  loader.stateText->SetText(Loader::getLocalizedValue(loader.downloadingTitle));
  loader.progressBar->SetFillAmount(0.6F);
  return loader;
}

}  // namespace

Loader& BuildObbLoader(Box canvas) {
  auto& loader = canvas.Add<Loader>();
  GiveTexts(loader);
  // What is created first is drawn first: the splash lies at the back, the status column comes
  // next, and the error dialog, built last, covers both.
  canvas.Picture("art/lodge/splash").Stretch();

  const Box status = canvas.Column(kSmallGap).Pad(kPageMargin, 40).Align(Anchor::LowerCenter);
  loader.stateText = status.Lead();
  const Box bar = status.Column().Width(kNarrowPopup);
  // The loader gets the column around the bar, not the bar itself, as the part to show for a
  // download. The state text is a sibling of that column and so does not vanish with it.
  loader.showIfShouldDownload = bar;
  loader.progressBar = bar.Progress();

  BuildErrorDialog(canvas, loader);
  return loader;
}

void RegisterObbLoaderScreens() {
  Screens::Register("shell/ObbLoader", BuildSample);
  Screens::Register("shell/ObbLoaderError", [](Box canvas) {
    // Opens the dialog over the sample in mid-download. One title serves for the three errors; the
    // network text is the one shown here.
    const Loader& loader = BuildSample(canvas);
    loader.errorTitleText->SetText(Loader::getLocalizedValue(loader.errorTitle));
    loader.errorBodyText->SetText(Loader::getLocalizedValue(loader.networkError));
    loader.errorDialog->SetActive(true);
  });
}

}  // namespace shell
