#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"

namespace eng {

class Component;
class GameObject;

// Object helpers over the running engine's scene and templates.

/// A fresh tree from a template at a world pose (Awake runs at once). Null when the template is empty.
GameObject* Instantiate(const TemplateRef& source, Vec3 position, float rotation = 0, GameObject* parent = nullptr);
/// A fresh tree from a template as a child, keeping the template's local pose.
GameObject* Instantiate(const TemplateRef& source, GameObject* parent = nullptr);
/// False in a run that shows nothing (simulated matches): what only makes the picture is left out.
bool Seen();
/// Looks a template up by name (data/templates/NAME.json); empty and logged when it cannot load.
TemplateRef LoadTemplate(const std::string& name);
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
GameObject* FindWithTag(const std::string& tag);
GameObject* Find(const std::string& name);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Service<Scene>::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Service<Scene>::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace eng
