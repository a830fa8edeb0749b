#pragma once
// The hourglass for the length of a scope; the normal cursor comes back on
// every path out, exceptions included.
namespace platform {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool active_;
};

}  // namespace platform
