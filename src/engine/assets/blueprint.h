// A template after reading and checking: all that is left to do for each instance.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/placement.h"

namespace zandrel {

class Object;
struct Element;

using BuildStep = std::function<void(Object&)>;

class Blueprint {
 public:
  // `element` has been expanded. Throws a TemplateError for a fault in it.
  explicit Blueprint(Element element, const Surroundings& parent = {});

  // `unnamed` names the root if its element doesn't.
  Object& Instantiate(Object* parent, std::string_view unnamed) const;

 private:
  void ReadObjectAttributes_(AttributeReader& attributes);
  void ReadAnimator_(AttributeReader& attributes);
  void ReadViews_(AttributeReader& attributes);
  void Build_(Object& object) const;

  std::string name_;
  bool isActive_ = true;
  Placement placement_;
  std::vector<Blueprint> children_;
  // They run once the children stand.
  std::vector<BuildStep> steps_;
};

// The blueprint of a template, made at first use. Throws a TemplateError for an unknown key.
const Blueprint& BlueprintOf(std::string_view key);

}  // namespace zandrel
