#pragma once

#include <string>

#include "foundation/constraint/constraint_rule.h"
#include "runtime/scene/component.h"

namespace hfi::constraint {

/// Tries a set of rules on four fixed subjects when it starts, and logs what fails and whether the solver
/// can repair it.
class ConstraintTester : public runtime::Component {
 public:
  enum class ConstraintTestColor { Red, Blue, Green };

  struct ConstraintTestData {
    int id = 0;
    ConstraintTestColor color = ConstraintTestColor::Red;
  };

  /// Has the properties "id", "color" and "index"; the last cannot be changed. Copies share their data.
  struct ConstraintSubjectTestData : IConstraintSubject {
    ConstraintSubjectTestData(ConstraintTestData data, int index);
    /// Stays empty for a subject of another class.
    explicit ConstraintSubjectTestData(const IConstraintSubject& other);

    int GetPropertyValue(const std::string& propertyName) const override;
    void SetPropertyValue(const std::string& propertyName, int newValue) override;
    std::optional<std::vector<int>> GetDomainForProperty(const std::string& propertyName) const override;

    std::shared_ptr<ConstraintTestData> data = std::make_shared<ConstraintTestData>();
    int index = 0;
  };

  /// A JSON array of rules.
  std::string rulesJson;

 private:
  void Start() override;
};

}  // namespace hfi::constraint
