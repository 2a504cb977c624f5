/*
 * Turns effect and audio records into entities. The overloads that take an id look the record up
 * and hand it to the overload that does the work; a missing record gives a null entity. An
 * interface effect starts as a bare entity and gets a view only when it flies to a panel, while a
 * world effect is built from its template and placed at the given position. Both then go through
 * the same steps for sound, timed destruction and following a parent, so these steps must cope
 * with an effect that has no view.
 */
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/AudioData.h"
#include "data/records/presentation/VFXData.h"
#include "entities/Contexts.h"
#include "entities/audio/AudioService.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/factory/FactoryPool.h"
#include "entities/factory/FactorySteps.h"
#include "entities/floating/FloatingUI.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/terms/General.h"

namespace brinehold {
namespace {

constexpr float PanelFlashSeconds = 1;

struct PanelElement {
    std::string panelId;
    std::string viewId;
};

/// Reads "panel.view".
std::optional<PanelElement> ParsePanelElement(const std::string& text) {
    // "shop.coins" gives the panel "shop" and the view "coins". "shop", "a.b.c" and an empty text
    // do not give two parts, so callers read them as no target.
    const std::vector<std::string> parts = Strings::Split(text, '.');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    return PanelElement{parts.at(0), parts.at(1)};
}

}  // namespace

Ref<GameEntity> EntityFactory::CreateVFX(const std::string& vfxId, Vector3 pos, const Ref<GameEntity>& parent,
                                         Action<> onComplete) {
    // When no effect comes of the call, here or for a missing record below, `onComplete` is
    // dropped without being run.
    if (vfxId.empty()) {
        return nullptr;
    }
    return CreateVFX(dataProvider->GetVFXData(vfxId), pos, parent, std::move(onComplete));
}

Ref<GameEntity> EntityFactory::CreateVFX(const Ref<VFXData>& vfxData, Vector3 pos, const Ref<GameEntity>& parent,
                                         Action<> onComplete) {
    if (!vfxData) {
        return nullptr;
    }

    Ref<GameEntity> effect;
    // Only the interface branch passes `onComplete` on; an effect in the world never runs it.
    if (vfxData->isGUI) {
        effect = Contexts::sharedInstance().game.CreateEntity();
        ShowInterfaceEffect(effect, *vfxData, pos, std::move(onComplete));
    } else {
        effect = CreateShownEntity(vfxData->viewTemplate);
        // Replaces the pivot that the template names, so HUDs hang on the effect's own node.
        effect->view().HUDPivot = effect->transform();
        // The view is detached from any parent before it is placed.
        effect->transform()->SetParent(nullptr, /*worldPositionStays=*/false);
        effect->SetPosition(pos);
    }
    PlayEffectAudio(*vfxData, pos);
    // The sound is only noted here; `CleanupEntity` plays it when the effect is destroyed.
    if (!vfxData->destroyAudioId.empty()) {
        effect->AddObjectOnDestroyAudio({.destroyAudioId = vfxData->destroyAudioId});
    }
    // With a time of zero or less there is no timer, and the effect stays until something else
    // destroys it.
    if (vfxData->activeTime > 0) {
        effect->AddAutoDestroy({.remainingTime = vfxData->activeTime, .ignoreTimescale = vfxData->ignoreTimescale});
    }
    // An interface effect that does not fly has no view and so no transform to attach, hence the
    // check on both sides.
    if (vfxData->followsTrigger && parent && parent->hasView() && effect->hasView()) {
        effect->transform()->SetParent(parent->transform());
    }
    return effect;
}

void EntityFactory::ShowInterfaceEffect(const Ref<GameEntity>& effect, const VFXData& record, Vector3 pos,
                                        Action<> onComplete) {
    // The flight comes first because it lends the effect the view in which `ShowDynamicIcon` looks
    // for its icons. In the other order the icon would be reported as invalid.
    FlyToPanel(effect, record, pos, std::move(onComplete));
    if (const std::optional<PanelElement> flashed = ParsePanelElement(record.flashPanel)) {
        const auto flash = [this, flashed] {
            GameUtils::FlashUI(flashed->panelId, flashed->viewId, *guiService, PanelFlashSeconds);
        };
        // The delay equals the flight time that `FlyToPanel` uses, so the panel flashes as the
        // flyer lands. `flashed` is captured by value because this function has returned by then.
        GameUtils::DelayedCall(this, record.activeTime, flash, /*ignoreTimeScale=*/true);
    }
    // Both icon fields must be filled for an icon. The floating text is for effects that name
    // neither an icon nor a panel.
    if (!record.dynamicIconView.empty() && !record.dynamicIconSprite.empty()) {
        ShowDynamicIcon(*effect, record);
    } else if (record.moveToPanel.empty() && record.flashPanel.empty()) {
        factoryGUI->DisplayFloatingTextWorldPos(ScriptLocalization::General::OutOfCharges(), pos, record.viewTemplate);
    }
}

void EntityFactory::FlyToPanel(const Ref<GameEntity>& effect, const VFXData& record, Vector3 pos, Action<> onComplete) {
    const std::optional<PanelElement> target = ParsePanelElement(record.moveToPanel);
    // Without a valid target the effect stays without a view and `onComplete` is not run.
    if (!target) {
        return;
    }
    // An arrived flyer is free for the next effect, so this one's clean-up must no longer hide it.
    const auto arrive = [effect, onComplete = std::move(onComplete)] {
        if (effect->hasView()) {
            effect->RemoveView();
        }
        Invoke(onComplete);
    };
    const Handle<FloatingUI> flyer = factoryGUI->AnimateFloatingUIWorldPos(record.viewTemplate, pos, target->panelId,
                                                                           target->viewId, record.activeTime, arrive);
    // With the flyer's node as its view, an effect that is destroyed in mid-flight also hides the
    // flyer.
    effect->AddView(FactorySteps::PlainView(&flyer->GetNode()));
}

void EntityFactory::ShowDynamicIcon(GameEntity& effect, const VFXData& record) {
    std::vector<Handle<Node>> icons;
    // An effect without a view leaves the list empty, which is reported just as an unknown view id
    // is; the loop below then does nothing.
    if (effect.hasView()) {
        icons = GUIPanelView::GetAllChildrenViewSceneObjectsByIdFrom(effect.viewObject(), record.dynamicIconView);
    }
    if (icons.empty()) {
        ErrorReporting::RecordException(
            "VFX Error", "invalid dynamicIconView given (" + record.dynamicIconView + ") for vfx (" + record.id + ")");
    }
    for (const Handle<Node>& icon : icons) {
        icon->GetScript<Image>()->SetSprite(atlasService->GetSprite(record.dynamicIconSprite));
    }
}

void EntityFactory::PlayEffectAudio(const VFXData& record, Vector3 pos) {
    const Ref<AudioData> audio = dataProvider->GetAudioData(record.audioId);
    if (!audio) {
        return;
    }
    // Only sounds of the world level are given a position; the others play without one.
    if (audio->levelType == AudioLevelType::World) {
        audioService->ExecuteAudio(audio, pos);
    } else {
        audioService->ExecuteAudio(audio);
    }
}

Ref<AudioEntity> EntityFactory::CreateAudio(const std::string& audioId, Vector3 position) {
    return CreateAudio(dataProvider->GetAudioData(audioId), position);
}

Ref<AudioEntity> EntityFactory::CreateAudio(const Ref<AudioData>& audioData, Vector3 position) {
    if (!audioData) {
        return nullptr;
    }
    const std::string path = TemplatePath(audioData->viewTemplate);
    // This entity lives in the audio context, so the clean-up that the constructor hooks to the
    // game context does not run for it.
    const Ref<AudioEntity> sound = Contexts::sharedInstance().audio.CreateEntity();
    sound->AddResource({.path = path});
    sound->AddView(FactorySteps::PlainView(FactoryPool::GetPooled(path)));
    sound->SetPosition(position);
    return sound;
}

}  // namespace brinehold
