// The arena's current season, and the one that was last announced on this device. When they differ, a new one has
// begun.
#pragma once

#include <string>

#include "app/model/server_dates.h"
#include "framework/files/txt_model.h"
#include "net/protocols/lobby/lobby.h"
#include "net/steps.h"

namespace zandrel {

// Empty until the scene's first answer.
class GetSeasonInfoProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetSeasonInfoResultPackage& package) {
    name_ = package.SeasonName;
    subName_ = package.SeasonSubName;
    endTime_ = DateTimeConverter::ConvertTextToDateTime(package.EndTime);
  }
  const std::string& GetSeasonName() const { return name_; }
  const std::string& GetSeasonSubName() const { return subName_; }
  DateTime GetEndTime() const { return endTime_; }

 private:
  std::string name_;
  std::string subName_;
  DateTime endTime_;
};

class NewSeasonDialogTxtModel : public TxtModel<std::string> {
 public:
  NewSeasonDialogTxtModel() : TxtModel("NewSeasonDialog.txt", FileForm::Bare, "DefaultSeason") {}

  std::string GetCurrentSeason() const { return Load(); }
  void SetCurrentSeason(const std::string& season) const { Save(season); }
};

}  // namespace zandrel
