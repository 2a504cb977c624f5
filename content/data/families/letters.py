"""The letters of the mailbox and the notifications that call the player back."""

MOVED = "The builders needed the room, so here is what stood in their way."
RETURNED = "Your gear now grows by its rarity. Here is what you had already put into its upgrade."
# By template: the end of its two term names, its title and its text.
LETTERS = {
    "welcomeMessage": ("Welcome", "Welcome to Brinehold", "It is not much, but it is ours. Mind the rot.\\n- Marlow"),
    "updateShipReward": ("ShipUpgrades", "From the Shipwright", "These would not fit on the quay.\\n- Wren"),
    "noRoom": ("NoRoom", "Kept Dry for You", "There was no room for this, so Pip sat on it."),
    "skirmishReward": ("Skirmish", "Spoils of Battle", "Fished out of the sea after your victory."),
    "zoneBossVictoryMail": ("ZoneBossVictoryMail", "A Monster's Hoard", "It will not be needing this any more."),
    "pvpReward": ("Pvp", "League Prize", "The other captains send this, through gritted teeth."),
    "dailyChest": ("Daily", "Washed Ashore", "The morning tide brought you something."),
    "storyQuestReward": ("QuestReward", "A Job Well Done", "Your pay for a finished task. Marlow counted it out twice."),
    "starterPackReward": ("StarterPack", "Your Starter Pack", "Everything a rising captain needs."),
    "fleetBuildingMessage": ("FleetBuilding", "A Flag Tower", "Set it up and sail with other captains."),
    "fleetKickMessage": ("FleetKick", "Put Ashore", "Your fleet has sailed on without you. There are others."),
    "invasionReward": ("InvasionReward", "Invasion Spoils", "Your share of the fleet's plunder."),
    "wheelMakerMigratorReward": ("MigratorReward", "A Wheelwright", "Every port needs one. Here is yours."),
    "migrator_pierceWonderMail": ("MigratorWonderPierce", "The Harpoon Shrine", MOVED),
    "migrator_blastWonderMail": ("MigratorWonderBlast", "The Volcano Shrine", MOVED),
    "migrator_impactWonderMail": ("MigratorWonderImpact", "The Anvil Shrine", MOVED),
    "migrator_Forts": ("FortMigrate", "The Old Forts", "Strongholds stand there now. We saved your things."),
    "migrator_SeedGeneratorMail": ("SeedGenerator", "New Seed Boxes", MOVED),
    "missingCampBuildingsPatcher": ("IslandPatcher", "Lost and Found", "We put the port in order and found this."),
    "migrator_Furnace": ("Furnace", "New Furnaces", MOVED),
    "migrator_Workshop": ("Workshop", "New Workshops", MOVED),
    "migrator_Bakery": ("Bakery", "New Bakeries", MOVED),
    "migrator_IRG": ("IslandIRG", "New Island Works", MOVED),
    "migrator_Wood_Nodes": ("WoodNodes", "New Timber Yards", MOVED),
    "migrator_Iron_Nodes": ("IronNodes", "New Iron Mines", MOVED),
    "migrator_Cloth_Nodes": ("ClothNodes", "New Cotton Patches", MOVED),
    "migrator_Plate": ("Plate", "Plates Returned", RETURNED),
    "migrator_Fuse": ("Fuse", "Fuses Returned", RETURNED),
    "migrator_Steel": ("Steel", "Steel Returned", RETURNED),
    "migrator_Bronze": ("Bronze", "Scrap Returned", RETURNED),
}
ENCLOSURES = {
    "welcomeMessage": ("unlocked_chest_wooden", "chest_wooden"),
    "dailyChest": ("unlocked_chest_silver", "chest_silver"),
    "fleetBuildingMessage": ("fleet_building_0", "fleet_building_0"),
    "wheelMakerMigratorReward": ("T1_converter_0_lvl_0", "T1_converter_0_lvl_0"),
}
# This key has always been spelt so.
IRREGULAR_BODIES = {"fleetBuildingMessage": "Mailbox/MailBodyFleetBuiding"}

NOTIFICATIONS = {
    "general": ("Brinehold misses you", "The crew has started teaching the parrot to steer."),
    "ship_upgrade": ("Your ship is ready", "The paint is dry. Come and launch her."),
    "ship_health": ("Shipshape again", "Every hole is patched."),
    "pvp_battle_tokens": ("Spoiling for a fight", "Your battle tokens are full."),
    "fleet_invasion_started": ("Invasion!", "Your fleet needs your guns."),
    "fleet_invasion_ended": ("The invasion is over", "Come and collect your share."),
}


def define(content):
    # Under a letter's text in the mailbox's list, what it encloses.
    content.text("Mailbox/Inside", "Inside: {0}")
    for template_id, (stem, title, body) in LETTERS.items():
        body_term = IRREGULAR_BODIES.get(template_id, f"Mailbox/MailBody{stem}")
        define_letter(content, template_id, content.text(f"Mailbox/MailTitle{stem}", title),
                      content.text(body_term, body))
    define_letter(content, "newVersionMessage_0.24.0",
                  content.text("Mailbox/NewVersionMailTitle_0.24.0", "Fresh Winds"),
                  content.text("Mailbox/NewVersionMailBody_0.24.0", "Much has changed at sea. Go and have a look."))
    for notification_id, (title, body) in NOTIFICATIONS.items():
        stem = "General/Notification" + notification_id.title().replace("_", "")
        content.add("notification_template_data", notificationId=notification_id, payloadData=notification_id,
                    titleKey=content.text(f"{stem}Title", title), bodyKey=content.text(f"{stem}Body", body))


def define_letter(content, template_id, title_term, body_term):
    reward, icon = ENCLOSURES.get(template_id, ("", "icon_mail"))
    content.add("mailbox_template_data", objectId=template_id, titleKey=title_term.removeprefix("Mailbox/"),
                bodyKey=body_term.removeprefix("Mailbox/"), iconKey=icon,
                rewardId=reward, rewardQuantity=1 if reward else 0)
