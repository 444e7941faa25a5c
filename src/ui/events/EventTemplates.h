#pragma once

namespace game {

// The window templates of the wheels, rankings, activities and event boards.
void RegisterEventTemplates();
void RegisterWheelTemplates();
void RegisterPrayerTemplates();
void RegisterRankingTemplates();
void RegisterAwardTemplates();
void RegisterActivityTemplates();

}  // namespace game
