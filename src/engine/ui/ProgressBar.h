#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace eng {

class Transform;

/// Every bar of the game: its object's horizontal scale follows the Percentage (0 to 1) of
/// the source bound to it. Put it on the fill, with the pivot at the end the bar drains to.
class ProgressBar : public Component {
  TB_COMPONENT(ProgressBar)
 public:
  /// Anything a bar can show. Sources must be engine objects (components are), so a bar
  /// notices when its source goes away and stops reading it.
  class IProgressionable {
   public:
    virtual ~IProgressionable() = default;
    /// 0 to 1; the bar clamps other values.
    virtual float Percentage() const = 0;
  };

  float Percentage() const { return percentage; }
  void SetPercentage(float value);

  /// Reads source every frame from now on; a source that is not an engine object is refused.
  void Bind(IProgressionable& source);
  /// Shows fraction as the horizontal scale of the object (other axes unchanged).
  static void ShowFill(Transform& fill, float fraction);

  void Update() override;
  void Reflect(Fields& f) override;

 private:
  float percentage = 1;
  const IProgressionable* progressionable = nullptr;
  std::weak_ptr<char> progressionableAlive;
};

}  // namespace eng
