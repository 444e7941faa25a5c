// RBGlobal's openers of the main canvas's popups and residents.
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIInputItems.h"
#include "ui/core/UIInputString.h"
#include "ui/core/UIListItemBox.h"
#include "ui/core/UILoadingProgress.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UINotificationTip.h"
#include "ui/core/UISystemNotification.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

// Gives the openers below one place to look up the canvas and log its absence. The opener passes
// its bare name, so "ShowItemListBox" is logged as "RBGlobal.ShowItemListBox: there is no main
// canvas". The null is still returned, so each caller has to stop on it.
CanvasManager* MainCanvas(const char* opener) {
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas) engine::Log::Error(std::string("RBGlobal.") + opener + ": there is no main canvas");
  return canvas;
}

// A new window on the on-top layer; null when there is no canvas or no template (both logged).
template <class T>
T* OpenOnTop(const char* opener) {
  CanvasManager* canvas = MainCanvas(opener);
  if (!canvas) return nullptr;
  T* window = CanvasManager::LoadUITemplate<T>(T::kTemplate);
  // The true asks for the on-top layer. ShowItemListBox and ShowInputItems call AddUI without it,
  // which is why they repeat these steps instead of using this helper. The window is already on
  // the canvas when it is returned, so callers fill in its texts and callbacks afterwards.
  if (window) canvas->AddUI(window, true);
  return window;
}

// A resident of the main canvas; null, with an error line, when there is none.
template <class T>
T* Resident(engine::Handle<T> CanvasManager::*field, const char* opener) {
  CanvasManager* canvas = MainCanvas(opener);
  if (!canvas) return nullptr;
  // The pointer to member lets one body serve several widgets: given
  // &CanvasManager::UILoadingProgress, this reads canvas->UILoadingProgress. The field is a
  // handle, and its get() may yield null even though the canvas exists.
  T* resident = (canvas->*field).get();
  if (!resident) engine::Log::Error(std::string("RBGlobal.") + opener + ": the main canvas lacks the widget");
  return resident;
}

// Common body of the ShowInputNumber overloads. A null number pointer means "leave the box's own
// value alone", which keeps an absent initial value distinct from an explicit 0. The numbers are
// copied before this returns, so callers may pass the addresses of their own parameters.
void OpenInputNumber(std::string_view prompt, const std::int32_t* minValue, const std::int32_t* maxValue,
                     const std::int32_t* initValue, RBGlobal::InputNumberAction ok, RBGlobal::Action cancel) {
  auto* box = OpenOnTop<UIInputNumber>("ShowInputNumber");
  if (!box) return;
  if (minValue) box->MinValue = *minValue;
  if (maxValue) box->MaxValue = *maxValue;
  if (initValue) box->InitValue = *initValue;
  box->SetText(std::string(prompt));
  box->OK = std::move(ok);
  box->Cancel = std::move(cancel);
}

}  // namespace

// The overload the other ShowMessageBox forms end in. The callbacks also decide the buttons: an
// empty ok or cancel turns its button off. If the window can't be opened, both callbacks are
// dropped without being called.
void RBGlobal::ShowMessageBox(std::string_view title, std::string_view content, Action ok, Action cancel) {
  auto* box = OpenOnTop<UIMessageBox>("ShowMessageBox");
  if (!box) return;
  box->SetTitle(std::string(title));
  box->SetContent(std::string(content));
  // Both flags are read before the moves below, because a moved-from std::function has an
  // unspecified state and could no longer tell whether a callback was given.
  box->SetShowButtonOK(static_cast<bool>(ok));
  box->SetShowButtonCancel(static_cast<bool>(cancel));
  box->OK = std::move(ok);
  box->Cancel = std::move(cancel);
}

// With both callbacks empty, the box is told to show neither the OK nor the Cancel button.
void RBGlobal::ShowMessageBox(std::string_view content) { ShowMessageBox(kDefaultTitle, content, nullptr, nullptr); }

// The empty cancel turns the Cancel button off, leaving OK as the one choice.
void RBGlobal::ShowMessageBox(std::string_view content, Action ok) {
  ShowMessageBox(kDefaultTitle, content, std::move(ok), nullptr);
}

void RBGlobal::ShowMessageBox(std::string_view content, Action ok, Action cancel) {
  ShowMessageBox(kDefaultTitle, content, std::move(ok), std::move(cancel));
}

void RBGlobal::ShowMessageBox(std::string_view title, std::string_view content) {
  ShowMessageBox(title, content, nullptr, nullptr);
}

void RBGlobal::ShowMessageBox(std::string_view title, std::string_view content, Action ok) {
  ShowMessageBox(title, content, std::move(ok), nullptr);
}

// Without limits or a starting number, the box keeps the MinValue, MaxValue and InitValue it was
// loaded with.
void RBGlobal::ShowInputNumber(std::string_view prompt, InputNumberAction ok) {
  OpenInputNumber(prompt, nullptr, nullptr, nullptr, std::move(ok), nullptr);
}

void RBGlobal::ShowInputNumber(std::string_view prompt, std::int32_t minValue, std::int32_t maxValue,
                               InputNumberAction ok) {
  OpenInputNumber(prompt, &minValue, &maxValue, nullptr, std::move(ok), nullptr);
}

// The three numbers reach the box as given; they are neither reordered nor clamped on the way.
void RBGlobal::ShowInputNumber(std::string_view prompt, std::int32_t minValue, std::int32_t maxValue,
                               std::int32_t initValue, InputNumberAction ok) {
  OpenInputNumber(prompt, &minValue, &maxValue, &initValue, std::move(ok), nullptr);
}

void RBGlobal::ShowInputNumber(std::string_view prompt, InputNumberAction ok, Action cancel) {
  OpenInputNumber(prompt, nullptr, nullptr, nullptr, std::move(ok), std::move(cancel));
}

void RBGlobal::ShowInputNumber(std::string_view prompt, std::int32_t minValue, std::int32_t maxValue,
                               InputNumberAction ok, Action cancel) {
  OpenInputNumber(prompt, &minValue, &maxValue, nullptr, std::move(ok), std::move(cancel));
}

void RBGlobal::ShowInputNumber(std::string_view prompt, std::int32_t minValue, std::int32_t maxValue,
                               std::int32_t initValue, InputNumberAction ok, Action cancel) {
  OpenInputNumber(prompt, &minValue, &maxValue, &initValue, std::move(ok), std::move(cancel));
}

// The overload the other ShowInputString forms end in. Unlike ShowMessageBox, it doesn't switch
// buttons off for empty callbacks; it just stores them.
void RBGlobal::ShowInputString(std::string_view prompt, std::string_view text, InputStringAction ok, Action cancel) {
  auto* box = OpenOnTop<UIInputString>("ShowInputString");
  if (!box) return;
  // The prompt goes to the description here, and SetText takes the separate text argument. In
  // OpenInputNumber it is SetText that receives the prompt, so the two boxes can't be filled by
  // the same code.
  box->SetDescription(std::string(prompt));
  box->SetText(std::string(text));
  box->OK = std::move(ok);
  box->Cancel = std::move(cancel);
}

void RBGlobal::ShowInputString(InputStringAction ok) {
  ShowInputString(kDefaultInputPrompt, "", std::move(ok), nullptr);
}

void RBGlobal::ShowInputString(InputStringAction ok, Action cancel) {
  ShowInputString(kDefaultInputPrompt, "", std::move(ok), std::move(cancel));
}

// The type of the second argument tells the three-argument forms apart: a callable there is ok,
// followed by cancel, while a string is the initial text, followed by ok.
void RBGlobal::ShowInputString(std::string_view prompt, InputStringAction ok, Action cancel) {
  ShowInputString(prompt, "", std::move(ok), std::move(cancel));
}

void RBGlobal::ShowInputString(std::string_view prompt, InputStringAction ok) {
  ShowInputString(prompt, "", std::move(ok), nullptr);
}

void RBGlobal::ShowInputString(std::string_view prompt, std::string_view text, InputStringAction ok) {
  ShowInputString(prompt, text, std::move(ok), nullptr);
}

void RBGlobal::ShowLoadingFrame(std::string_view hint) {
  if (auto* frame = Resident(&CanvasManager::UILoadingProgress, "ShowLoadingFrame")) {
    // The hint is set before Show so that the frame doesn't appear with the text of an earlier
    // call.
    frame->SetHint(std::string(hint));
    frame->Show();
  }
}

// No count of ShowLoadingFrame calls is kept here: two shows followed by one hide still pass a
// Hide to the frame at once.
void RBGlobal::HideLoadingFrame() {
  if (auto* frame = Resident(&CanvasManager::UILoadingProgress, "HideLoadingFrame")) frame->Hide();
}

void RBGlobal::AddSystemMessage(std::string_view text) {
  if (auto* queue = Resident(&CanvasManager::UISystemNotification, "AddSystemMessage")) {
    queue->AddMessage(std::string(text));
  }
}

void RBGlobal::AddNotification(std::string_view text) {
  if (auto* tip = Resident(&CanvasManager::UINotificationTip, "AddNotification")) tip->AddText(std::string(text));
}

// The overload the other ShowItemListBox forms end in. It returns the box so that the caller can
// go on adjusting it, or null when the canvas or the template is lacking; in that case items and
// callbacks are discarded.
UIListItemBox* RBGlobal::ShowItemListBox(std::string_view description, ItemList items, ItemAction itemClick,
                                         Action close) {
  CanvasManager* canvas = MainCanvas("ShowItemListBox");
  if (!canvas) return nullptr;
  auto* box = CanvasManager::LoadUITemplate<UIListItemBox>(UIListItemBox::kTemplate);
  if (!box) return nullptr;
  canvas->AddUI(box);
  box->SetDescription(std::string(description));
  box->Items = std::move(items);
  box->ItemClick = std::move(itemClick);
  box->Close = std::move(close);
  return box;
}

// The shorter forms fill the gaps with kDefaultDescription and empty callbacks, so the box's
// ItemClick and Close may be empty.
UIListItemBox* RBGlobal::ShowItemListBox(ItemList items) {
  return ShowItemListBox(UIListItemBox::kDefaultDescription, std::move(items), nullptr, nullptr);
}

UIListItemBox* RBGlobal::ShowItemListBox(ItemList items, ItemAction itemClick) {
  return ShowItemListBox(UIListItemBox::kDefaultDescription, std::move(items), std::move(itemClick), nullptr);
}

UIListItemBox* RBGlobal::ShowItemListBox(ItemList items, ItemAction itemClick, Action close) {
  return ShowItemListBox(UIListItemBox::kDefaultDescription, std::move(items), std::move(itemClick), std::move(close));
}

UIListItemBox* RBGlobal::ShowItemListBox(std::string_view description, ItemList items) {
  return ShowItemListBox(description, std::move(items), nullptr, nullptr);
}

UIListItemBox* RBGlobal::ShowItemListBox(std::string_view description, ItemList items, ItemAction itemClick) {
  return ShowItemListBox(description, std::move(items), std::move(itemClick), nullptr);
}

// The caller supplies the filter and the ok action but no close action, since Close is set here to
// destroy the window. Nothing is returned, so a failed opening shows only as ok never being
// called.
void RBGlobal::ShowInputItems(std::string_view title, std::string_view description, std::string_view hint,
                              std::function<bool(const GoodsData&)> filter, std::function<void(const ItemList&)> ok) {
  CanvasManager* canvas = MainCanvas("ShowInputItems");
  if (!canvas) return;
  auto* box = CanvasManager::LoadUITemplate<UIInputItems>(UIInputItems::kTemplate);
  if (!box) return;
  canvas->AddUI(box);
  box->SetTitle(std::string(title));
  box->SetDescription(std::string(description));
  box->SetOtherDetail(std::string(hint));
  box->Predicate = std::move(filter);
  box->OK = std::move(ok);
  // The closure is stored in the box it destroys, so it keeps a handle and tests it first: a Close
  // that runs once the handle no longer resolves does nothing. It destroys the whole game object,
  // not just the component.
  engine::Handle<UIInputItems> held(box);
  box->Close = [held] {
    if (held) engine::Destroy(&held->gameObject());
  };
}

// This chooser is opened by the PlayZone, not the main canvas, so it needs a game screen. Without
// one, the error is logged and selected is discarded uncalled.
void RBGlobal::ShowSelectPet(std::function<void(std::int32_t)> selected) {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  if (!zone) {
    engine::Log::Error("RBGlobal.ShowSelectPet: no game screen to choose a companion on");
    return;
  }
  zone->OpenUISelectPet(std::move(selected));
}

}  // namespace game
