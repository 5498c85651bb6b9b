#pragma once

// What fired the skill: the filled gauge, or the finish stretch. Travels
// boxed as the argument of EventEnum::UseSkill.
enum class use_skill_scene { fill_cube = 0, level_complete = 1 };
