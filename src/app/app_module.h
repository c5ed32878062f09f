// The app's bindings: the screens and services that every scene may carry.
#pragma once

namespace zandrel {

class Kernel;

// Sign-in, the store and rewarded ads: with --sandbox, the sheets on which the player picks the outcome.
void PlatformServicesModule(Kernel& kernel);
// The dialog in which a new player chooses a name.
void PlayerCreateNameModule(Kernel& kernel);
// The dialog that changes the player's name, and its prices.
void PlayerModifyNameModule(Kernel& kernel);
// The ad player and its cover. Needs PlatformServicesModule. The scene places the WaitForDownloadADView.
void AdsModule(Kernel& kernel);
// The sign-in tools. Needs PlatformServicesModule.
void ThirdPartyLoginToolModule(Kernel& kernel);
// The platform store's purchases and their cover. Needs PlatformServicesModule.
void InAppPurchaseModule(Kernel& kernel);
// The in-game web view, its links' actions and the site's pages.
void WebModule(Kernel& kernel);
// The screen of a page of the game's web site; part of WebModule.
void WebPageModule(Kernel& kernel);
// The language panel.
void SelectLanguageModule(Kernel& kernel);
// The tips shown while the player waits.
void TriviaModule(Kernel& kernel);
// The symbols that texts are built from.
void SpecialSignModule(Kernel& kernel);
// The login scene: its gates, title page and sign-in.
void LoginSceneModule(Kernel& kernel);
// The page that covers a scene while it loads.
void LoadingPageModule(Kernel& kernel);

}  // namespace zandrel
