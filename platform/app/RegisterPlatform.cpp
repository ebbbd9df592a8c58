/*
 * Fills the type registry with the engine layer's own types, each under a string equal to its C++
 * class name. Runtime's constructor calls the one function here after its services exist and have
 * joined the engine's frame, and before the game's register functions, so game code registers on
 * top of a complete platform set. Once both are done the constructor snapshots the registered
 * statics, and the destructor resets them, so a type added here takes part in that cycle too.
 */
#include "platform/app/Runtime.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/EventVolume.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RoadStrip.h"
#include "platform/render/Skybox.h"
#include "platform/render/Terrain.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SteeringWheel.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/PathMover.h"
#include "platform/core/Registry.h"

namespace eng {

// The runtime argument has no name because each registration is a static call on TypeRegistry; the
// constructor has made the registry by the time it calls here.
void RegisterPlatform(Runtime&) {
  // The key is a separate string literal, so renaming a class does not rename its entry; change
  // both together to keep them equal.
  TypeRegistry::Register<AudioListener>("AudioListener");
  TypeRegistry::Register<AudioSource>("AudioSource");
  TypeRegistry::Register<BoxCollider>("BoxCollider");
  TypeRegistry::Register<CapsuleCollider>("CapsuleCollider");
  TypeRegistry::Register<Collider>("Collider");
  TypeRegistry::Register<EventVolume>("EventVolume");
  TypeRegistry::Register<Physics>("Physics");
  TypeRegistry::Register<Rigidbody>("Rigidbody");
  TypeRegistry::Register<SphereCollider>("SphereCollider");
  TypeRegistry::Register<WheelCollider>("WheelCollider");
  // The entries follow the includes folder by folder: audio, physics, render, ui, then vehicle. A
  // new type needs its header above as well as its line here, since Register takes the type as a
  // template argument.
  TypeRegistry::Register<Camera>("Camera");
  TypeRegistry::Register<Light>("Light");
  TypeRegistry::Register<MeshFilter>("MeshFilter");
  TypeRegistry::Register<MeshRenderer>("MeshRenderer");
  TypeRegistry::Register<RenderSettings>("RenderSettings");
  TypeRegistry::Register<RoadStrip>("RoadStrip");
  TypeRegistry::Register<Skybox>("Skybox");
  TypeRegistry::Register<Terrain>("Terrain");
  TypeRegistry::Register<TextMesh>("TextMesh");
  TypeRegistry::Register<Animation>("Animation");
  TypeRegistry::Register<Button>("Button");
  TypeRegistry::Register<Canvas>("Canvas");
  TypeRegistry::Register<CanvasGroup>("CanvasGroup");
  TypeRegistry::Register<EventSystem>("EventSystem");
  TypeRegistry::Register<Graphic>("Graphic");
  TypeRegistry::Register<Image>("Image");
  TypeRegistry::Register<InputField>("InputField");
  TypeRegistry::Register<PointerHold>("PointerHold");
  TypeRegistry::Register<RawImage>("RawImage");
  TypeRegistry::Register<ScrollRect>("ScrollRect");
  TypeRegistry::Register<Slider>("Slider");
  TypeRegistry::Register<SteeringWheel>("SteeringWheel");
  TypeRegistry::Register<Text>("Text");
  TypeRegistry::Register<AiCarController>("AiCarController");
  TypeRegistry::Register<CarController>("CarController");
  TypeRegistry::Register<FollowCamera>("FollowCamera");
  TypeRegistry::Register<MobileControls>("MobileControls");
  TypeRegistry::Register<PathMover>("PathMover");
}

}  // namespace eng
