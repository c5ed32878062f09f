/*
 * Takes a challenge from its entry to its award and edits its own deck in the hero bag. Entering
 * stores the current challenge's ID, which the later steps read back, so it has to be set before
 * them; then come the confirm for a first join, the check of the deck and the detail panel. Server
 * steps register a follow-up on a command, start it, and go on only from that follow-up. Deck
 * edits sent from the bag show there after a success answer, when the bag's data is built again in
 * full.
 */
#include "modes/challenges/challenge_handlers.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "boosts/model/arcane_parser.h"
#include "boosts/model/mastery.h"
#include "decks/copy_bag_hero_observer.h"
#include "decks/hero_bag_observer.h"
#include "decks/model/deck_edits.h"
#include "decks/model/deck_steps.h"
#include "decks/model/evolution_set.h"
#include "decks/model/hero_bag_parser.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/model/hero_parser.h"
#include "lobby/prepare_battle_observer.h"
#include "modes/challenges/dialogs/confirm_presenter.h"
#include "modes/challenges/dialogs/expired_presenter.h"
#include "modes/challenges/dialogs/info_presenter.h"
#include "modes/challenges/dialogs/locked_presenter.h"
#include "modes/challenges/page/page_presenter.h"
#include "net/protocols/common/call_result.h"
#include "net/result_step.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialogs.h"

namespace zandrel {

ChallengeDeck ChallengeOpenHeroBagDataBuilder::GetCurrentDeckDefine() const {
  return deckDefines_->GetDeckDefine(challenges_->GetCurrentChallengeID());
}

// An empty slot gets zero levels without a lookup. With UseOwnedHeroLv off, the challenge's levels
// replace the player's: for HeroLv 10 and EvoLv 1, hero 7 comes out as {7, 10, 1} however far the
// player has raised it.
HeroBagHeroStatus ChallengeOpenHeroBagDataBuilder::StatusOf_(int heroId, const ChallengeDeck& define) const {
  if (heroId == kNoHero) return {kNoHero, 0, 0};
  if (!define.UseOwnedHeroLv) return {heroId, define.HeroLv, define.EvoLv};
  const HeroContentInformation info = heroes_->GetHeroInfo(heroId, HeroTransState::Normal);
  return {heroId, info.Level, info.EvoLevel};
}

// Joins the challenge's deck definition, the deck as held locally and, where the definition asks
// for owned levels, the player's own. Nothing is kept between calls, so every change of the deck
// needs a new Build to show.
OpenHeroBagData ChallengeOpenHeroBagDataBuilder::Build() const {
  const ChallengeDeck define = GetCurrentDeckDefine();
  const int deckId = challenges_->GetCurrentChallengeDefine().PlayerDeckID;
  const GetHeroDeckProtocolData& deck = decks_->GetTargetDeckTeamState(deckId);
  OpenHeroBagData data;
  OpenHeroBagRequiredData& required = data.RequiredData;
  required.DeckID = deckId;
  std::vector<int> inDeck;
  for (int slot = 0; slot < Count(deck.HeroTeam); ++slot) {
    const int heroId = deck.HeroTeam[slot].HeroID;
    inDeck.push_back(heroId);
    // EvoState may be shorter than HeroTeam. With eight heroes and five states, slots 5 to 7 fall
    // back to Normal instead of reading past the end.
    const HeroTransState form = HasIndex(deck.EvoState, slot) ? deck.EvoState[slot] : HeroTransState::Normal;
    required.DeckData.HeroStatuses.push_back({StatusOf_(heroId, define), form});
  }
  // A blocked arcane shows the challenge's standard one whatever the deck holds, and the level
  // below is looked up for the arcane chosen here, not for the deck's.
  const ArcaneIDType arcane = define.IsArcaneBlock ? static_cast<ArcaneIDType>(define.StandardArcaneId) : deck.ArcaneID;
  required.DeckData.ArcaneData = {
      .State = HeroBagDeckArcaneState::Owned,
      .ArcaneID = arcane,
      .Lv = define.UseOwnedArcaneLv ? arcanes_->GetCurrentArcaneInfo(arcane).Level : define.ArcaneLv};
  // Heroes already in the deck are left out of the pool: a HeroList of 3, 5 and 8 with 5 in the
  // deck leaves 3 and 8.
  for (const int heroId : define.HeroList) {
    if (!Contains(inDeck, heroId)) required.HeroStatusesInPool.push_back(StatusOf_(heroId, define));
  }
  OpenHeroBagOptionalData& optional = data.OptionalData;
  optional.MasteryLv = define.MasteryAmount;
  optional.MasterySet = deck.MasterySet;
  // The zero amount is tested first, so a challenge without mastery never asks for a hint.
  optional.MasteryState = define.MasteryAmount == 0                             ? HeroBagMasteryState::None
                          : mastery_->IsNeedToTip(deckId, define.MasteryAmount) ? HeroBagMasteryState::Hint
                                                                                : HeroBagMasteryState::Normal;
  optional.EnableOwnedRelatedInfo = define.UseOwnedHeroLv;
  // EvoLv counts only when the challenge sets the levels. With owned levels a 0 there says nothing
  // about the heroes, so the switch of forms stays enabled.
  optional.DisableSwitchHeroTransState = define.EvoLv == 0 && !define.UseOwnedHeroLv;
  // A slot for which the challenge names a standard hero is locked. For {kNoHero, 12, kNoHero}
  // only index 1 is added.
  for (int slot = 0; slot < Count(define.StandardHeroId); ++slot) {
    if (define.StandardHeroId[slot] != kNoHero) optional.LockedDeckSlotIndexes.push_back(slot);
  }
  optional.LockedDeckSlotPopMsgKey = "ChallengeHeroesLocked";
  optional.ArcaneIDsInPool = define.ArcaneList;
  optional.ExcludedSortAbilityTypes = {CharacterAbilityType::Level, CharacterAbilityType::RankDec};
  return data;
}

// Follows the current challenge at each call. Methods that wait for an answer therefore take the
// ID into a local first, so that the answer changes the deck the request was sent for.
int ChallengeHeroBagHandler::DeckId_() const { return challenges_->GetCurrentChallengeDefine().PlayerDeckID; }

// The bag's callbacks are set before it opens, so its first event already reaches this handler.
// They hold only `this`; deck and definition are looked up when an event arrives.
void ChallengeHeroBagHandler::OpenPanel() {
  bag_->OnNeedSelectArcane = {this, &ChallengeHeroBagHandler::SelectArcane_};
  bag_->OnNeedOpenMastery = [this] {
    onNeedOpenMastery_(DeckId_(), builder_->GetCurrentDeckDefine().MasteryAmount, decks_->GetMasterySet(DeckId_()));
  };
  bag_->OnNeedRemoveDeckHero = [this](int slot) { Remove_(slot); };
  bag_->OnNeedSendSwapDeckHeroProtocol = [this](int selected, int target) { Swap_(selected, target); };
  bag_->OnNeedSendPutHeroToDeckProtocol = [this](int heroId, int target, HeroTransState state) {
    Put_(heroId, target, state);
  };
  bag_->OnNeedSetDeckHeroTransState = [this](int slot, HeroTransState state) { SetTransState_(slot, state); };
  bag_->OnHeroCardDetailClosed = {this, &ChallengeHeroBagHandler::Refresh_};
  bag_->OnNeedPaste = [this](const CopyBagHeroData& copy) { Paste_(copy); };
  bag_->OnNeedClearDeck = {this, &ChallengeHeroBagHandler::Clear_};
  // Emptied rather than left alone, so that a callback set on this observer earlier does not run
  // for a challenge's deck.
  bag_->OnNeedSelectDeck = {};
  bag_->OnPanelClosed = {};
  bag_->OpenPanel(builder_->Build());
}

void ChallengeHeroBagHandler::ClosePanel() { bag_->ClosePanel(); }

void ChallengeHeroBagHandler::Refresh_() { bag_->RefreshPanel(builder_->Build()); }

void ChallengeHeroBagHandler::Toast_(const std::string& text) { dialogs_->ShowPopMsgDialog({.Content = text}); }

void ChallengeHeroBagHandler::Failed_(const char* actionKey) {
  Toast_(texts_->GetTextByKey("ButtonFailedInfo_1", texts_->GetTextByKey(actionKey)));
}

// Slot 0 is the leader's and has a voice line of its own; any other slot gets the dispatch line.
void ChallengeHeroBagHandler::Greet_(int heroId, int slot) {
  sounds_->PlayHeroVoice(heroId, slot == 0 ? HeroVoiceType::Beleader : HeroVoiceType::Dispatched);
}

void ChallengeHeroBagHandler::SelectArcane_() {
  const ChallengeDeck define = builder_->GetCurrentDeckDefine();
  std::vector<ArcaneState> states;
  for (const ArcaneIDType arcane : define.ArcaneList) {
    const int level = define.UseOwnedArcaneLv ? arcanes_->GetCurrentArcaneInfo(arcane).Level : define.ArcaneLv;
    // Every arcane on the challenge's list is offered as owned, with the level the challenge or
    // the player's own arcane gives it.
    states.push_back({.ArcaneID = arcane, .Lv = level, .CurrentExp = 0, .Owned = true});
  }
  onNeedSelectArcane_(decks_->GetArcaneIdByDeckId(DeckId_()), states);
}

void ChallengeHeroBagHandler::OnNeedSwitchDeckArcane_(ArcaneIDType selectedArcaneID) {
  const int deckId = DeckId_();
  // Choosing the arcane already in the deck sends nothing.
  if (selectedArcaneID == decks_->GetArcaneIdByDeckId(deckId)) return;
  switchArcane_->RegisterOnEndOfExecuted([this, deckId, selectedArcaneID](int result) {
    // Without an answer it is unknown whether the server made the change, so neither a success nor
    // a refusal is shown and the local deck stays as it was. The other edits treat kNotDelivered
    // the same way.
    if (result == kNotDelivered) return;
    if (result != CallResult::kSuccess) return Toast_(texts_->GetTextByKey("GuildBattleTeamArcaneFailed"));
    decks_->SetArcaneID(deckId, selectedArcaneID);
    Refresh_();
  });
  switchArcane_->Send(challenges_->GetCurrentChallengeID(), selectedArcaneID);
}

// Changes the local deck and the bag only; this method sends no request.
void ChallengeHeroBagHandler::OnNeedSwitchMastery(const std::string& masterySet) {
  decks_->SetMasterySet(DeckId_(), masterySet);
  Refresh_();
}

void ChallengeHeroBagHandler::Remove_(int slot) {
  const int deckId = DeckId_();
  remove_->Send({.DeckID = deckId, .SlotIndex = slot}, [this, deckId, slot](int result) {
    if (result == kNotDelivered) return;
    if (result != CallResult::kSuccess) return Failed_("GuildBattleRemoveHero");
    decks_->RemoveHero(deckId, slot);
    Refresh_();
  });
}

void ChallengeHeroBagHandler::Swap_(int selected, int target) {
  const int deckId = DeckId_();
  swap_->Send({.DeckID = deckId, .SelectedSlotIndex = selected, .TargetSlotIndex = target},
              [this, deckId, selected, target](int result) {
                if (result == kNotDelivered) return;
                if (result != CallResult::kSuccess) return Failed_("ButtonSwap");
                // Read before the local swap, as the selected slot holds the other hero
                // afterwards. With hero 4 in slot 0 and hero 9 in slot 3, Swap_(0, 3) keeps 4,
                // which is then greeted for slot 3 with the dispatch line.
                const int heroId = decks_->GetHeroID(deckId, selected);
                decks_->SwapHero(deckId, selected, target);
                bag_->OnSwapHeroSuccess(builder_->Build());
                Greet_(heroId, target);
              });
}

void ChallengeHeroBagHandler::Put_(int heroId, int target, HeroTransState state) {
  const int deckId = DeckId_();
  put_->Send({.DeckID = deckId, .SelectedHeroID = heroId, .TargetSlotIndex = target, .EvoState = state},
             [this, deckId, heroId, target, state](int result) {
               if (result == kNotDelivered) return;
               if (result != CallResult::kSuccess) return Failed_("ButtonUse");
               // Repeats locally what the request asked for, form included, so the bag can be
               // rebuilt without fetching the deck.
               decks_->PutHero(deckId, heroId, target, state);
               bag_->OnSwapHeroSuccess(builder_->Build());
               Greet_(heroId, target);
             });
}

void ChallengeHeroBagHandler::SetTransState_(int slot, HeroTransState state) {
  setForm_->RegisterOnEndOfExecuted([this, state](int result) {
    if (result == kNotDelivered) return;
    if (result != CallResult::kSuccess) return Toast_(texts_->GetTextByKey("SwitchHeroSkillFailedInfo"));
    // The card detail takes the new form along with the bag, so the two agree on it.
    cardDetail_->SetHeroTransState(state);
    Refresh_();
    Toast_(texts_->GetTextByKey(state == HeroTransState::Normal ? "SwitchHeroEvolutionSkillA"
                                                                : "SwitchHeroEvolutionSkillB"));
  });
  setForm_->Send(DeckId_(), slot, state);
}

// Replaces the whole deck in one request, then fetches it. The local deck is not edited here: what
// the bag shows afterwards comes from the fetch.
void ChallengeHeroBagHandler::Paste_(const CopyBagHeroData& copy) {
  const int deckId = DeckId_();
  setDeck_->RegisterOnEndOfExecuted([this, deckId](int result) {
    if (result == kNotDelivered) return;
    if (result != CallResult::kSuccess) return copies_->ShowCannotPastePopMsg();
    getDeck_->RegisterOnEndOfExecuted([this, deckId] {
      Refresh_();
      // The team is looked up after the fetch, so the message is about the deck as read back, not
      // about the copy.
      copies_->ShowPasteFinishPopMsg(decks_->GetHeroTeamByDeckId(deckId));
    });
    getDeck_->Execute(deckId);
  });
  // The heroes' forms are not taken from the copy; the default states are sent for them.
  setDeck_->SendDeck(challenges_->GetCurrentChallengeID(), copy.MasterySet, copy.ArcaneID, copy.HeroIDs,
                     HeroTransStateConvertor::GetDefaultStatesString());
}

void ChallengeHeroBagHandler::Clear_() {
  const int deckId = DeckId_();
  clear_->RegisterOnEndOfExecuted([this, deckId](int result) {
    if (result != CallResult::kSuccess) return;
    // The bag is rebuilt only once the cleared deck has been fetched, since nothing here empties
    // the local one.
    getDeck_->RegisterOnEndOfExecuted({this, &ChallengeHeroBagHandler::Refresh_});
    getDeck_->Execute(deckId);
  });
  clear_->Send(challenges_->GetCurrentChallengeID(), false);
}

// Ties the two panels' buttons and the claim command to this handler. The page's buttons are tied
// in OpenPage_ instead, at each opening.
void ChallengeHandler::SetUp() {
  ChallengeDetailView& detail = detail_->View();
  detail.RegisterOnInfoButtonClick([this](int id) { info_->OpenPanel(id); });
  detail.RegisterOnChallengeButtonClick([this](int id) { StartBattle_(id); });
  detail.RegisterOnCloseButtonClick([this] {
    page_->UpdateContent();
    detail_->ClosePanel();
  });
  detail.RegisterOnBuySeasonPassButtonClick([this] { onBuySeasonPass_(); });
  detail.RegisterOnFreeContinueButtonClick([this](int) { Continue_(); });
  detail.RegisterOnCostContinueButtonClick([this](int id) { PayContinue_(id); });
  detail.RegisterOnGetRewardButtonClick([this] { Claim_(); });
  ConfirmChallengeView& confirm = confirm_->View();
  confirm.RegisterOnInfoButtonClick([this](int id) { info_->OpenPanel(id); });
  confirm.RegisterOnCloseButtonClick([this] {
    page_->UpdateContent();
    confirm_->ClosePanel();
  });
  confirm.RegisterOnJoinChallengeButtonClick([this](int) {
    join_->RegisterOnEndOfExecuted([this](int result) {
      // A refused join goes on to OnJoined_ too, which judges by the challenge's FirstJoin and not
      // by this result.
      if (result != kNotDelivered) OnJoined_();
    });
    join_->Execute();
  });
  // The claim has two callbacks: the answer carries the awards and drives OnClaimed_, while the
  // end result below matters only when no answer came.
  claim_->RegisterOnRecvResult([this](const ClaimChallengeAwardResultPackage& answer) { OnClaimed_(answer); });
  // A claim whose answer was lost may have been paid: the progress as the server has it tells.
  claim_->RegisterOnEndOfExecuted([this](int result) {
    if (result != kNotDelivered) return;
    getResult_->RegisterOnEndOfExecuted([this](int) { RefreshContent(); });
    getResult_->Execute();
  });
}

void ChallengeHandler::ShowAsRead() {
  if (!confirm_->IsActive()) return;
  getResult_->RegisterOnEndOfExecuted([this](int) {
    // The confirm may have been closed during the request, so it is tested again. If FirstJoin is
    // still set, the join did not take and the confirm stays open for another try.
    if (confirm_->IsActive() && !challenges_->GetCurrentChallengeDefine().ChallengeInfo.FirstJoin) OnJoined_();
  });
  getResult_->Execute();
}

void ChallengeHandler::RefreshContent() {
  page_->UpdateContent();
  detail_->UpdateContent();
}

void ChallengeHandler::RefreshHint_() {
  page_->RefreshHint();
  onNeedRefreshHint_();
}

void ChallengeHandler::CheckChallengeUnLocked() {
  locked_->CheckChallengeUnLocked();
  RefreshHint_();
}

void ChallengeHandler::StartReOpenProcess() {
  // The unlock check and the opening are kept together so that both paths below run the same
  // steps, at once or after the notice.
  const auto reopen = [this] {
    CheckChallengeUnLocked();
    OpenPage_();
    RefreshHint_();
  };
  // A player inside one of the challenge's panels is first told that it has expired. The reopening
  // then waits for the notice to close, and the panels are closed ahead of it.
  if (confirm_->IsActive() || info_->IsActive() || detail_->IsActive()) {
    expired_->RegisterOnClose([this, reopen] {
      onNeedCloseSubSystem_();
      reopen();
    });
    return expired_->OpenPanel(SoundClip::ScaleUI);
  }
  reopen();
}

void ChallengeHandler::OpenPage_() {
  // The page can ask for the whole process again, which ends here once more and registers the same
  // callbacks.
  page_->RegisterOnNeedReOpen({this, &ChallengeHandler::StartReOpenProcess});
  page_->RegisterOnInfoButtonClick([this](int id) { info_->OpenPanel(id); });
  page_->RegisterOnEnterChallengeButtonClick([this](int id, EventDurationType duration) { Enter_(id, duration); });
  page_->OpenPanel();
}

void ChallengeHandler::Enter_(int challengeId, EventDurationType duration) {
  if (duration != EventDurationType::InProgress) return toasts_->PopUpMessageWithKey("ChallengeHasNotStarted");
  // The tip is marked as over before RefreshHint_ below, so the hint is worked out with this
  // challenge already seen.
  tips_->SetChallengeTipOver(challengeId);
  // Has to come before the first GetCurrentChallengeDefine: the confirm, the deck check and the
  // detail panel all work on the current ID.
  challenges_->SetCurrentChallengeID(challengeId);
  RefreshHint_();
  if (challenges_->GetCurrentChallengeDefine().ChallengeInfo.FirstJoin) return OpenConfirm_();
  PrepareDeck_();
}

void ChallengeHandler::OpenConfirm_() {
  // A negative ID means that no challenge is current, so there is nothing to open.
  if (challenges_->GetCurrentChallengeID() < 0) return;
  confirm_->OpenPanel(challenges_->GetCurrentChallengeID());
}

// Runs after the join's answer or after the progress was read again. FirstJoin decides: if it is
// still set, the challenge counts as not joined and the page is reopened; otherwise the entry goes
// on to the deck.
void ChallengeHandler::OnJoined_() {
  const ChallengeDefine define = challenges_->GetCurrentChallengeDefine();
  if (define.ChallengeInfo.FirstJoin) {
    LogWarn("Join challenge failed challengeId : " + std::to_string(define.ChallengeID) + "  FirstJoin : True");
    return StartReOpenProcess();
  }
  page_->UpdateContent();
  confirm_->ClosePanel();
  PrepareDeck_();
}

void ChallengeHandler::PrepareDeck_() {
  const ChallengeDefine define = challenges_->GetCurrentChallengeDefine();
  // -1 marks a challenge without a deck of its own, which has nothing to fetch or check.
  if (define.PlayerDeckID == -1) return OpenDetail_();
  getDeckDefine_->Send({.ChallengeID = define.ChallengeID},
                       [this](const GetChallengeDeckDefineResultPackage& answer) { CheckDeck_(answer); });
}

void ChallengeHandler::CheckDeck_(const GetChallengeDeckDefineResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess) {
    Log(LogLevelEnum::Fatal, "GetChallengeDeckDefineResultPackage result is: " + std::to_string(answer.Result));
    // Without a definition the deck cannot be checked, but the player still reaches the detail
    // panel.
    return OpenDetail_();
  }
  // Stored before the check, which reads the definition back from this model.
  deckDefines_->SetProtocol(answer);
  const int deckId = challenges_->GetCurrentChallengeDefine().PlayerDeckID;
  const auto check = [this, deckId] {
    const ChallengeDeck define = deckDefines_->GetDeckDefine(challenges_->GetCurrentChallengeID());
    if (DeckIsLegalWithChallengeTool::CheckDeckIsLegal(decks_->GetHeroTeamByDeckId(deckId),
                                                       decks_->GetArcaneIdByDeckId(deckId), define)) {
      return OpenDetail_();
    }
    // A deck the challenge no longer allows (or one never set up for it) is cleared, as every entry may find.
    LogInfo("ServerDeck is not legal with challenge define. It will clear serverDeck.");
    clearDeck_->RegisterOnEndOfExecuted([this, deckId](int result) {
      if (result != CallResult::kSuccess) return;
      // The detail panel opens only after the emptied deck has been fetched, so it does not show
      // the heroes just cleared.
      getDeck_->RegisterOnEndOfExecuted({this, &ChallengeHandler::OpenDetail_});
      getDeck_->Execute(deckId);
    });
    clearDeck_->Send(challenges_->GetCurrentChallengeID(), true);
  };
  // A deck already held locally is checked at once; otherwise the same check runs when the fetch
  // ends.
  if (bags_->IsHeroTeamExist(deckId)) return check();
  getDeck_->RegisterOnEndOfExecuted(check);
  getDeck_->Execute(deckId);
}

void ChallengeHandler::OpenDetail_() {
  if (challenges_->GetCurrentChallengeID() < 0) return;
  detail_->OpenPanel(challenges_->GetCurrentChallengeID());
}

void ChallengeHandler::StartBattle_(int challengeId) {
  const ChallengeDefine define = challenges_->GetChallengeDefine(challengeId);
  // A challenge without a deck of its own is fought with the current one, which the server refuses with a slot empty.
  const bool hasEmptySlot =
      define.PlayerDeckID == -1 ? bags_->HasEmptySlotInCurrentDeck() : bags_->HasEmptySlotInDeck(define.PlayerDeckID);
  if (hasEmptySlot) return toasts_->PopUpMessageWithKey("SomeTeamSlotEmpty");
  // The server is asked whether the challenge is still open before any panel closes. Any result
  // but success leaves the panels as they are and runs the failure callback, which ChallengeFacade
  // binds to a new fetch and a reopening.
  isEnable_->RegisterOnEndOfExecuted([this](int result) {
    if (result != CallResult::kSuccess) return onStartChallengeFailed_();
    page_->UpdateContent();
    detail_->ClosePanel();
    battles_->StartChallengeBattle(challenges_->GetCurrentChallengeID());
  });
  isEnable_->Execute();
}

// The continue, then the progress and the balances as the server has them, whatever the purchase answered; a refused
// purchase is told, as the player confirmed it and nothing else shows that it did not go through.
void ChallengeHandler::Continue_() {
  purchase_->RegisterOnEndOfExecuted([this](int result) {
    if (IsTurnedDown(result)) {
      LogWarn("PurchaseChallengeTimes Failed");
      dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
    }
    // The reads are nested rather than started side by side, so the refresh at the innermost level
    // comes after both the progress and the balances.
    getResult_->RegisterOnEndOfExecuted([this](int) {
      getCurrency_->RegisterOnEndOfExecuted([this] {
        onNeedRefreshCurrency_();
        RefreshContent();
      });
      getCurrency_->Execute();
    });
    getResult_->Execute();
  });
  purchase_->Execute();
}

void ChallengeHandler::PayContinue_(int challengeId) {
  // A shortage is told before the dialog opens. Otherwise Continue_ waits for the dialog's
  // callback, while the free continue calls it directly.
  if (builder_->IsCurrencyNotEnough(challengeId))
    return toasts_->PopUpMessage(builder_->GetCurrencyNotEnoughMessage(challengeId));
  purchaseDialog_->RegisterOnPurchaseNextSlot({this, &ChallengeHandler::Continue_});
  purchaseDialog_->OpenPanel(builder_->GetPurchaseData(challengeId));
}

void ChallengeHandler::Claim_() { claim_->Execute(); }

void ChallengeHandler::OnClaimed_(const ClaimChallengeAwardResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess) {
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "GetFailed"});
    LogWarn("RecvClaimChallengeAward Failed");
    return;
  }
  // The awards are copied into the callback because the answer is only a reference here and the
  // callback runs later. The progress is read before the show starts, and the content is refreshed
  // when the show ends.
  getResult_->RegisterOnEndOfExecuted([this, awards = answer.AppliedAwards](int) {
    performance_->RegisterOnFlowEndOnce([this] {
      RefreshContent();
      onNeedRefreshLobbyEventButton_();
    });
    performance_->StartFlow(awards);
  });
  getResult_->Execute();
}

// The progress is read first, so that the page and the detail panel opened after it include the
// battle just fought. OpenDetail_ does nothing if no challenge is current.
void ChallengeHandler::RefreshChallengeResultAfterBattleOver() {
  getResult_->RegisterOnEndOfExecuted([this](int) {
    page_->UpdateContent();
    OpenDetail_();
  });
  getResult_->Execute();
}

// Closes the panels that lie over the challenge page, not the page itself.
void ChallengeHandler::CloseSubsystem() {
  confirm_->ClosePanel();
  info_->ClosePanel();
  detail_->ClosePanel();
}

void ChallengeHandler::OnUpdate(float deltaTime) {
  page_->OnUpdate(deltaTime);
  detail_->OnUpdate(deltaTime);
}

}  // namespace zandrel
