#include "social/guild/bulletin/bulletin_facade.h"

#include "social/guild/bulletin/bulletin_handlers.h"

namespace zandrel {

void BulletinFacade::SetUp() {
  bulletinPresenter_->SetUp();
  bulletinModifyPresenter_->SetUp();
  // The editor stands in the bulletin's place: the bulletin comes back once it closes, fetched anew after an edit.
  bulletinPresenter_->RegisterOnModifyButtonClick([this] {
    bulletinPresenter_->ClosePanel();
    bulletinModifyHandler_->OpenPanel();
  });
  bulletinModifyHandler_->RegisterOnModifySuccess([this] { bulletinHandler_->ReOpenPanel(); });
  bulletinModifyHandler_->RegisterOnModifyDropped([this] { bulletinPresenter_->OpenPanel(); });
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
