/*
 * Extends the tables fixture with a camera rig made from the scene template and a camera service
 * bound to its three cameras. The constructor fills in the camera settings first, then binds and
 * initialises the service and lets frames pass, so a test body starts with the service ready.
 * Systems under test are hooked into the same frame loop that the waiting helper steps.
 */
#pragma once

#include <string>

#include "app/base/constants/DataKeys.h"
#include "data/records/presentation/AssetManifest.h"
#include "entities/cameras/CameraService.h"
#include "platform/inject/Container.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Templates.h"
#include "support/TablesTest.h"
#include "support/platform/Frames.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

/// Tables and the game's three cameras, none of them switched on yet.
class StageTest : public TablesTest {
protected:
    StageTest() {
        config->isoCameraInitZoom = 5;
        config->isoCameraZoomRange = {4, 8};
        config->isoCameraStretchedZoomRange = {3, 10};
        config->isoCameraInitRot = {45, 0, 0};
        config->cameraBoundaryRadius = 20;
        config->cartCameraInitZoom = 9;
        config->cartCameraStretchedZoomRange = {6, 12};
        config->cartCameraInitRot = {55, 0, 0};

        const Handle<Node> rig = Templates::Instantiate("scene/cameras");
        // The names must match nodes of the template, since the result of the search is used
        // unchecked.
        const auto find = [&](const char* name) { return rig->Find(name)->GetScript<Camera>(); };
        Slot<Container>().BindSingle<DataBindingService>();
        Slot<Container>().BindSingle<CameraService>(
            CameraService::Settings{find("isometricCamera"), find("cartesianCamera"), find("highlightCamera")});
        cameras->Initialize();
        StepFrames();
    }

    /// Initialises a system and runs it in every frame.
    template <class System>
    System& Run() {
        const Ref<System> system = MakeRef<System>();
        const auto set = MakeRef<Systems>();
        set->Add(system).Initialize();
        // The callback holds the set by value, which keeps the system alive after this method
        // returns and the returned reference usable while the callback stays registered.
        Slot<FrameLoop>().On(FramePhase::Update, this, [set] {
            set->Execute();
            set->LateExecute();
        });
        return *system;
    }

    /// `rows` is a JSON list of ids and paths.
    void GiveAssets(const std::string& rows) {
        GiveTable<AssetManifest>(Constants::DB_KEY_ASSET_MANIFEST_DATA_ROOT, rows);
    }

    // Counts frames, not real time: `Wait(2)` steps twice `FramesPerSecond` frames.
    static void Wait(int seconds) { StepFrames(seconds * FramesPerSecond); }

    Injected<CameraService> cameras;
};

}  // namespace brinehold
