// The captions that a screen can put on the two soft keys.
#pragma once

namespace game {

// Indexes AppData::softLabels_.
enum SoftLabel {
  SOFT_NONE,
  SOFT_KETTEI,     // 确定
  SOFT_SYURYOU,    // 结束
  SOFT_MODORU,     // 返回
  SOFT_HAI,        // 是
  SOFT_IIE,        // 否
  SOFT_KAKUNIN,    // 确认
  SOFT_SAVE,       // 保存
  SOFT_MENU,       // 菜单
  SOFT_MY,         // 自己
  SOFT_HIGH_RANK,  // 上位
  SOFT_SITE,       // 网站
  SOFT_HOSOKU,     // 捕捉
  SOFT_KAIZYO,     // 解除
  SOFT_SYOUSAI,    // 详细
  SOFT_HAZUSU,     // 卸下
  SOFT_KAIMEI,     // 改名
  SOFT_ROTATE,     // 旋转
  SOFT_KAISI,      // 开始
  SOFT_KIRIKAE,    // 切换
  SOFT_SKIP,       // 省略
  SOFT_MAP,        // 地图
  SOFT_STATUS,     // 能力
  SOFT_HELP,       // 说明
  SOFT_AUTO,       // 自动
  SOFT_KAIJO,      // 解除
  SOFT_SETTEI,     // 设定
  SOFT_SHITAHE,    // 往下
  SOFT_UEE,        // 往上
  SOFT_SEISAN,     // 清算
  SOFT_GOUSEI,     // 合成
  SOFT_NAKAMA,     // 同伴
  SOFT_TUISEKI,    // 追踪
  SOFT_SAIDAI,     // 最大
  SOFT_HOUBI,      // 奖励
  SOFT_HUNEHE,     // 去船上
  SOFT_ROUYA,      // 监狱
  SOFT_JOB,        // 商店
  SOFT_RENAME,     // 改名
  SOFT_PASSWORD,   // 密码
  SOFT_GET,        // GET!!
  SOFT_OSUSUME,    // 推荐
  SOFT_TOJIRU,     // 关闭
  SOFT_ACTION,     // 行动
  SOFT_SOUKO,      // 仓库
  SOFT_KOUKA,      // 效果
  SOFT_DOUI,       // 同意
  SOFT_KIYAKU,     // 规则
  SOFT_SUFFLE,     // 重置
  SOFT_TEISHI,     // 停止
  SOFT_RIREKI,     // 履历
  SOFT_TOUNYUU,    // 投入
  SOFT_INIT,       // 初始化
  SOFT_STOP,       // 停止
  SOFT_COMP,       // 完成
  SOFT_KAIKO,      // 解雇
  SOFT_SKILL,      // 技能
  SOFT_KANRYOU,    // 结束
  SOFT_PANPUKIN,   // 南瓜
  SOFT_TEKKYO,     // 撤走
  SOFT_BUY,        // 购买
  SOFT_SALE,       // 出售
  SOFT_LV,         // LVUP
  SOFT_ZOOM,       // 变焦
  SOFT_INFO,       // 情报
  SOFT_SUBETE,     // 所有
  SOFT_AISYOU,     // 相性
  SOFT_JISSEKI,    // 成就
  SOFT_RANKING,    // 排行榜
  SOFT_SPOT,       // 地点
  SOFT_KIKEN,      // 弃权
  SOFT_KAKOU,      // 资源加工
  SOFT_RESTORE,    // 修复
  SOFT_END,
};

}  // namespace game
