// The emoticons that the player owns, which of them are equipped, and which haven't been looked at yet.
#pragma once

#include "framework/files/txt_model.h"
#include "net/protocols/social/emoticons.h"
#include "net/steps.h"

namespace zandrel {

class EmoticonSettingTable;

inline constexpr int kEmoticonInBag = -1;  // In place of a slot.

class GetEmoticonInfoProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Those in the bag, then the equipped ones by slot.
  const std::vector<EmoticonState>& GetAllEmoticons() const { return emoticons_; }
  void SetPackage(const GetEmoticonInfoResultPackage& package);
  void SetSwapEmoticonFromProtocol(int slotIndex, int emoticonId);

 private:
  std::vector<EmoticonState> emoticons_;
};

class EmoticonParser {
 public:
  static constexpr bool kAutoBind = true;

  std::vector<int> GetPlayerAppliedEmoticons() const { return Owned_(/*inBag=*/false); }
  std::vector<int> GetPlayerEmoticonsInBag() const { return Owned_(/*inBag=*/true); }
  std::vector<int> GetNotOwnedEmoticonIds() const;
  std::string GetOwnedFormat() const;

 private:
  std::vector<int> Owned_(bool inBag) const;

  Inject<GetEmoticonInfoProtocolModel> model_;
  Inject<EmoticonSettingTable> settings_;
};

struct EmoticonLookState {
  int EmoticonId = 0;
  bool IsPressed = false;
  RECORD(EmoticonId, IsPressed)
};

struct HintNewEmoticonData {
  std::vector<EmoticonLookState> Emoticons;
  RECORD(Emoticons)
};

class HintNewEmoticonTxtModel : public TxtModel<HintNewEmoticonData> {
 public:
  HintNewEmoticonTxtModel() : TxtModel("EmoticonHintNew.txt", FileForm::Bare) {}

  void WriteNewEmoticonData(int emoticonId) const;
  void SetEmoticonLooked(int emoticonId) const;
  bool IsEmoticonNew(int emoticonId) const;
  bool IsAnyEmoticonNew() const;
};

// Every answer but a scene's first marks what it adds as new.
class GetEmoticonInfoQueueCommand : public RequestStep<GetEmoticonInfoCommand> {
  void Store_(const Result& result) override;

  Inject<GetEmoticonInfoProtocolModel> model_;
  HintNewEmoticonTxtModel hints_;
};

}  // namespace zandrel
