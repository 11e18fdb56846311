#pragma once

// The parts of the main scene that carry the game's flow.
namespace coil {

struct Content;
struct MainScene;

void LoadGameData(Content& content);

// The controller, the pools and the other managers of the foundation.
void BuildManagers(MainScene& main);
void BuildServices(MainScene& main);
// The joystick and the in-game screen.
void BuildHud(MainScene& main);
// The menu and the screens that end a level.
void BuildScreens(MainScene& main);
void BuildSettings(MainScene& main);
// A notice that stays in sight while progress is not being saved.
void BuildSaveNotice(MainScene& main);
// What takes the place of the publisher's video and privacy screen.
void BuildStandIns(MainScene& main);

}  // namespace coil
