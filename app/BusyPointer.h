// The busy pointer while the engine counts a long period: the application's
// wait cursor from SetBusy(true) until SetBusy(false), and restored when the
// object ends, also when the engine never said so.
#pragma once

#include "quorvane/DatePeriod.h"

namespace quorvane {

class BusyPointer final : public BusyIndicator {
 public:
  BusyPointer() = default;
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  ~BusyPointer() override { SetBusy(false); }

  void SetBusy(bool busy) override;
  bool IsBusy() const { return busy_; }

 private:
  bool busy_ = false;
};

}  // namespace quorvane
