#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace eng {

// A list of bound calls (editor bindings: target component, method name, optional argument) and of
// listeners added in code, invoked in that order.
class Event {
 public:
  struct Binding {
    Ptr<Object> target;  // a component, or a game object: its first component with the method, else
                         // its own SetActive(bool)
    std::string method;
    Value arg;           // monostate: no argument
  };
  std::vector<Binding> bindings;

  void AddListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  // Runs every binding, then every listener. A missing target or method logs an error and is skipped.
  void Invoke() const;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
