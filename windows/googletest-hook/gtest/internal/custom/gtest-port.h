// GoogleTest's own hook for platform specifics, put ahead of its default when
// building with mingw's win32-threads runtime: that runtime has no std::mutex,
// which GoogleTest's Notification is made of, so this one is made of a
// Windows event.
#ifndef COLUMN_TRICK_GTEST_CUSTOM_PORT_H_
#define COLUMN_TRICK_GTEST_CUSTOM_PORT_H_

#define GTEST_HAS_NOTIFICATION_ 1

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace testing::internal {

class Notification {
 public:
  Notification() : Event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Notification() { CloseHandle(Event); }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { SetEvent(Event); }
  void WaitForNotification() { WaitForSingleObject(Event, INFINITE); }

 private:
  HANDLE Event;
};

}  // namespace testing::internal

#endif  // COLUMN_TRICK_GTEST_CUSTOM_PORT_H_
