#pragma once

// The places that show skins. Their ownership and offer rules differ on
// purpose (a play count equal to the need, a wallet holding exactly the
// price, the number of adverts), so every rule takes the screen it is for.
enum class SkinScreen {
    Shop,     // the hall's shop grid and its selectors
    Hall,     // the hall's change strips beside the character
    RolePage, // the role page before a run
    Card,     // an item card's own lock check
};
