#include "social/guild/bulletin/bulletin_facade.h"

#include "social/guild/bulletin/bulletin_handlers.h"

namespace zandrel {

void BulletinFacade::SetUp() {
  bulletinPresenter_->SetUp();
  bulletinModifyPresenter_->SetUp();
  bulletinPresenter_->RegisterOnModifyButtonClick([this] { bulletinModifyHandler_->OpenPanel(); });
  bulletinModifyHandler_->RegisterOnModifySuccess([this] { bulletinHandler_->ReOpenPanel(); });
}

void BulletinFacade::OpenPanel() { bulletinHandler_->OpenPanel(); }

void BulletinFacade::ClosePanel() {
  bulletinPresenter_->ClosePanel();
  bulletinModifyHandler_->ClosePanel();
}

void BulletinFacade::RegisterOnNeedRefreshBulletinRedDot(Callback<> action) {
  bulletinHandler_->RegisterOnNeedRefreshBulletinRedDot(std::move(action));
}

}  // namespace zandrel
