#pragma once

// Messages of play, in UTF-8.
namespace text {
inline constexpr char kDivisionByZero[] = "除数不能为 0 ，数据将被重置!";
inline constexpr char kLevelComplete[] = "恭喜您，本阶段已经全部完成！";
inline constexpr char kAllLevelsComplete[] =
    "    您已经成功到达了终点！\n并拥有了坚持不懈，勇于探索的宝贵品质！\n为您点赞！！！";
}  // namespace text
