#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class HallCNManager;
class RoleChooseUI;

// Builds the objects of the scene "Hall": the root and controller, the hall
// character with its weapon models, the canvas with the page switcher over
// "MusicPage", "ShopPage" and "SetPage", the tab bar, the song page's sliding
// panels, player and bonus panels, the skin-picker strip, the daily hint, the
// rate-for-reward and coin-shortage pop-ups and the advert overlay.
//
// Pages other parts of the game fill are built through the build points
// below, each called once from Build. A part adds its content with one call
// in the point's body (HallSceneBuilder.cpp); a pop-up's point returns the
// pop-up's root, made under the canvas.
namespace HallSceneBuilder {
void Build();
// The favourites' header "Prefabs/loveList" and note "Prefabs/FavoritesTip".
void RegisterTemplates();

// The shop page (a stretched, empty page object).
void BuildShopPage(HallCNManager& hall, engine::Transform& page);
// The face, cloth and weapon pickers: strip.pages[0..2], empty objects.
void BuildRoleChoosePages(HallCNManager& hall, RoleChooseUI& strip);
// The settings page; it already holds "SetBg", the background the switcher
// fades in and out.
void BuildSetPage(HallCNManager& hall, engine::Transform& page);
// The rate-for-reward pop-up, inactive: the hall start activates it and
// grows it in at play counts 1 and 3.
engine::GameObject* BuildWXJiangli(HallCNManager& hall, engine::Transform& canvas);
// The coin-shortage pop-up (carrying a CoinLess), handed to every song row
// the hall's list makes.
engine::GameObject* BuildCoinLess(HallCNManager& hall, engine::Transform& canvas);
} // namespace HallSceneBuilder
