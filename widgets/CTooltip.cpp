/*
 * Stores a tooltip's settings and owns at most one balloon window made from them. Create reads
 * every setting, while later changes of text, title or icon are passed on to a living balloon;
 * Destroy removes the balloon but keeps the settings for the next Create.
 */
#include "CTooltip.h"

#include "GenericBas.h"
#include "TipWindow.h"

namespace quorvane {

namespace {
constexpr int kBalloonStyle = 1;
}  // namespace

CTooltip::~CTooltip() {
  Destroy();
}

void CTooltip::Create(QWidget* ParentHwnd, bool PP) {
  // Must come first: tip_ is overwritten below, and the earlier balloon would otherwise remain.
  Destroy();
  parent_ = ParentHwnd;
  TipWindow::Settings settings;
  settings.balloon = style_ == kBalloonStyle;
  settings.centered = centered_;
  settings.visibleMs = visibleTime_;
  settings.delayMs = delayTime_;
  tip_ = new TipWindow(ParentHwnd, settings);
  tip_->SetText(tipText_);
  // Either value is enough here, so icon 1 with an empty title is still sent.
  if (!title_.isEmpty() || icon_ != 0) tip_->SetTitle(icon_, title_);
  if (PP) SetTopMost(tip_, true);
}

void CTooltip::SetIcon(int vData) {
  icon_ = vData;
  // Unlike Create, a change alone never sends a title without an icon.
  if (tip_ && !title_.isEmpty() && icon_ != 0) tip_->SetTitle(icon_, title_);
}

void CTooltip::SetTitle(const QString& vData) {
  title_ = vData;
  if (tip_ && !title_.isEmpty() && icon_ != 0) tip_->SetTitle(icon_, title_);
}

void CTooltip::SetTipText(const QString& vData) {
  tipText_ = vData;
  if (tip_) tip_->SetText(tipText_);
}

void CTooltip::Destroy() {
  // Deleting null does nothing, so this works without a balloon and when repeated.
  delete tip_.data();
  tip_ = nullptr;
}

bool CTooltip::HasTipWindow() const {
  return !tip_.isNull();
}

QWidget* CTooltip::TipWidget() const {
  return tip_.data();
}

QWidget* CTooltip::ToolWindow() const {
  return parent_.data();
}

QString CTooltip::ShownTitle() const {
  return tip_ ? tip_->Title() : QString();
}

int CTooltip::ShownIcon() const {
  return tip_ ? tip_->TitleIcon() : 0;
}

bool CTooltip::TitleSent() const {
  return tip_ && tip_->HasTitle();
}

QString CTooltip::ShownText() const {
  return tip_ ? tip_->Text() : QString();
}

}  // namespace quorvane
