#pragma once

#include "economy/coins/CoinManager.h"
#include "meta/MetaGameManager.h"
#include "meta/SinglePlace.h"
#include "support/GameTest.h"

namespace coil {

// The real game, played on the egg board by pointer. Places count from 0, row by row from the back.
class BoardTest : public GameTest {
protected:
    // Egg levels by place; empty places are left out.
    using Eggs = std::map<int, int>;

    // A player on level 2 who has found an egg.
    BoardTest();
    // One who knows the board, too, and has left these eggs on it.
    void StoreBoard(const Eggs& eggs);

    void OpenBoard();
    void CloseBoard();
    void LaunchOnBoard() {
        Launch();
        OpenBoard();
    }

    // The middle of an egg on that place, on the screen.
    Vec2 PointOf(int place) const;
    void Press(int place);
    void MoveTo(Vec2 point);
    void Release();
    void Drag(int from, int to);

    // Also checks that no egg is without a place of its own.
    Eggs Board() const;
    static int Inventory() { return Prefs::GetInt("eggInventory"); }
    // Whether the panel on the object of that name is on the screen.
    static bool IsShowing(std::string_view name);

    template <class Controller>
    static Controller& The() {
        return *MetaGameManager::Current->Owner().Get<Controller>();
    }
};

}  // namespace coil
