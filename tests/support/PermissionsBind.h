// For its lifetime, the permissions of files bind the thread that made it,
// and the threads it starts meanwhile, as they bind an ordinary user. Root
// reads and writes past any permission; a test that makes a folder read-only
// runs the same as root (as CI may) and as a user.
//
//   PermissionsBind bound;
//   QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
//   ... writing into the folder fails now ...
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quorvane::test {

class PermissionsBind {
 public:
  PermissionsBind() {
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    // Capabilities are a thread's own: the effective ones are put aside, the
    // permitted ones kept to take them back.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      lowered[capability / 32].effective &= ~(1U << (capability % 32));
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~PermissionsBind() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
  }
  PermissionsBind(const PermissionsBind&) = delete;
  PermissionsBind& operator=(const PermissionsBind&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

}  // namespace quorvane::test
