// The base of presenters, which turn a feature's state into what its views show.
#pragma once

namespace zandrel {

// Active from its creation until it is hidden.
class PresenterBase {
 public:
  virtual ~PresenterBase() = default;

  // Wiring, done once by the feature's setter.
  virtual void SetUp() {}
  // Back to the first data.
  virtual void Initialize() {}

  void Show() {
    active_ = true;
    OnShow_();
  }
  void Hide() {
    active_ = false;
    OnHide_();
  }
  bool IsActive() const { return active_; }
  void OnUpdate() {
    if (active_) OnUpdate_();
  }

 protected:
  virtual void OnShow_() {}
  virtual void OnHide_() {}
  virtual void OnUpdate_() {}

 private:
  bool active_ = true;
};

}  // namespace zandrel
