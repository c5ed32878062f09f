// Puts a step record's dialog, music, sound and skip button on screen.
#pragma once

#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"

namespace zandrel {

class TutorialAudioPlayer;
class TutorialCharacterDialogPresenter;
class TutorialChooseDialogPresenter;
class TutorialParser;
class TutorialSimpleWordPresenter;
class TutorialSkipButtonPresenter;
struct ChooseData;
struct ConversationData;
struct SimpleWordData;
struct StepData;

class TutorialElementDisplayHandler {
 public:
  // Hides the dialogs that the record lacks. Throws if it has more than one.
  void DisplayByData(const StepData& data);
  // Leaves the audio and the skip button alone.
  void CloseAll();

 private:
  void DisplayConversation_(const ConversationData& data);
  void DisplayChoose_(const ChooseData& data);
  void DisplayWord_(const SimpleWordData& data);

  Inject<TutorialCharacterDialogPresenter> characterDialog_;
  Inject<TutorialChooseDialogPresenter> chooseDialog_;
  Inject<TutorialSimpleWordPresenter> word_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
  Inject<TutorialAudioPlayer> audio_;
  Inject<TutorialParser> texts_;
  Inject<SwitchSceneObserver> scenes_;
};

}  // namespace zandrel
