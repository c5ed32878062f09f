// The skills, their effects and the drawing packets, as the server defines them and the device caches them.
#pragma once

#include <vector>

#include "framework/files/csv_table.h"
#include "net/cached_define.h"
#include "net/protocols/heroes/drawing_packets.h"
#include "net/protocols/heroes/skills.h"

namespace zandrel {

// In all three models an unknown id is logged and gives a blank define.
class GetHeroSkillDefineProtocolModel {
 public:
  // Replaces what the table holds with a list of defines; the queue command below calls it from
  // Store_.
  void SetDefines(const std::vector<HeroSkillDefine>& defines);
  const HeroSkillDefine& GetDefine(int skillId) const;

 private:
  // The member pointer names the key, so rows are found by SkillID and not by their position.
  DefineTable<HeroSkillDefine, &HeroSkillDefine::SkillID> defines_;
};

class GetHeroSkillEffectDefineProtocolModel {
 public:
  void SetDefines(const std::vector<HeroSkillEffectDefine>& defines);
  const HeroSkillEffectDefine& GetDefine(int skillEffectId) const;
  // Returns a vector of its own, so a later SetDefines doesn't change a list that a caller already
  // holds.
  std::vector<HeroSkillEffectDefine> GetDefines(const std::vector<int>& skillEffectIds) const;

 private:
  DefineTable<HeroSkillEffectDefine, &HeroSkillEffectDefine::SkillEffectID> defines_;
};

class GetDrawingPacketDefineProtocolModel {
 public:
  void SetPackage(const std::vector<DrawingPacketDefine>& defines);
  const DrawingPacketDefine& GetDefine(int drawId) const;

 private:
  DefineTable<DrawingPacketDefine, &DrawingPacketDefine::DrawID> defines_;
};

// The second template argument tells the base which member of the result package is the list, and
// Store_ then receives that list as Defines.
class GetHeroSkillDefineQueueCommand
    : public CachedDefineList<GetHeroSkillDefineCommand, &GetHeroSkillDefineResultPackage::Defines> {
 public:
  GetHeroSkillDefineQueueCommand() : CachedDefineList({.LanguageFolder = "HeroSkillDefine"}) {}

 private:
  // Private, because the base reaches it by virtual call and nothing else should fill the model
  // through this command.
  void Store_(const Defines& defines) override { model_->SetDefines(defines); }

  Inject<GetHeroSkillDefineProtocolModel> model_;
};

class GetHeroSkillEffectDefineQueueCommand
    : public CachedDefineList<GetHeroSkillEffectDefineCommand, &GetHeroSkillEffectDefineResultPackage::Defines> {
 public:
  GetHeroSkillEffectDefineQueueCommand() : CachedDefineList({.LanguageFolder = "HeroSkillEffectDefine"}) {}

 private:
  void Store_(const Defines& defines) override { model_->SetDefines(defines); }

  Inject<GetHeroSkillEffectDefineProtocolModel> model_;
};

// Unlike the two commands above it names no language folder, so the base is built with its default
// options.
class GetDrawingPacketDefineQueueCommand
    : public CachedDefineList<GetDrawingPacketDefineCommand, &GetDrawingPacketDefineResultPackage::Defines> {
  void Store_(const Defines& defines) override { model_->SetPackage(defines); }

  Inject<GetDrawingPacketDefineProtocolModel> model_;
};

}  // namespace zandrel
