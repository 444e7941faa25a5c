/*
 * Holds the attribute list as a single macro and expands it twice, here into the enum and in the
 * .cpp into a table of names, so a number and its name cannot drift apart. A change to the list
 * therefore reaches the enum and both lookups at once. Position matters: an entry inserted after
 * magic_weapondamagemin_v would push up every later number as far as magic_ignore_debuff, where
 * the explicit 512 of magic_state_begin stops the shift. After magic_state_effect_begin no
 * explicit value follows, so an insertion there shifts everything up to magic_end.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// Every member once, in order, with its explicit value where it has one.
#define CLIENT_MAGIC_ATTRIB_MEMBERS(X) \
  X(magic_item_begin, = 0) \
  X(magic_armordefense_v, ) \
  X(magic_normal_begin, = 80) \
  X(magic_weapondamagemin_v, ) \
  X(magic_weapondamagemax_v, ) \
  X(magic_weaponmagicmin_v, ) \
  X(magic_weaponmagicmax_v, ) \
  X(magic_lifemax_v, ) \
  X(magic_lifemax_p, ) \
  X(magic_life_v, ) \
  X(magic_lifereplenish_v, ) \
  X(magic_fastlifereplenish_v, ) \
  X(magic_manamax_v, ) \
  X(magic_manamax_p, ) \
  X(magic_mana_v, ) \
  X(magic_manareplenish_v, ) \
  X(magic_fastmanareplenish_v, ) \
  X(magic_staminamax_v, ) \
  X(magic_staminamax_p, ) \
  X(magic_stamina_v, ) \
  X(magic_staminareplenish_v, ) \
  X(magic_faststaminareplenish_v, ) \
  X(magic_strength_v, ) \
  X(magic_dexterity_v, ) \
  X(magic_vitality_v, ) \
  X(magic_energy_v, ) \
  X(magic_poisontimereduce_p, ) \
  X(magic_poisondamagereduce_v, ) \
  X(magic_fastwalkrun_p, ) \
  X(magic_fastwalkrun_v, ) \
  X(magic_attackspeed_v, ) \
  X(magic_castspeed_v, ) \
  X(magic_meleedamagereturn_v, ) \
  X(magic_meleedamagereturn_p, ) \
  X(magic_rangedamagereturn_v, ) \
  X(magic_rangedamagereturn_p, ) \
  X(magic_addphysicsdamage_v, ) \
  X(magic_addfiredamage_v, ) \
  X(magic_addcolddamage_v, ) \
  X(magic_addlightingdamage_v, ) \
  X(magic_addpoisondamage_v, ) \
  X(magic_addphysicsdamage_p, ) \
  X(magic_addphysicsmagic_p, ) \
  X(magic_slowmissile_b, ) \
  X(magic_changecamp_b, ) \
  X(magic_damage2addmana_p, ) \
  X(magic_lucky_v, ) \
  X(magic_steallifeenhance_p, ) \
  X(magic_stealmanaenhance_p, ) \
  X(magic_stealstaminaenhance_p, ) \
  X(magic_allskill_v, ) \
  X(magic_metalskill_v, ) \
  X(magic_woodskill_v, ) \
  X(magic_waterskill_v, ) \
  X(magic_fireskill_v, ) \
  X(magic_earthskill_v, ) \
  X(magic_deadlystrikeenhance_r, ) \
  X(magic_manashield_p, ) \
  X(magic_adddefense_v, ) \
  X(magic_adddefense_p, ) \
  X(magic_fatallystrikeenhance_p, ) \
  X(magic_lifepotion_v, ) \
  X(magic_manapotion_v, ) \
  X(magic_attackratingenhance_v, ) \
  X(magic_attackratingenhance_p, ) \
  X(magic_addphysicsmagic_v, ) \
  X(magic_addcoldmagic_v, ) \
  X(magic_addfiremagic_v, ) \
  X(magic_addlightingmagic_v, ) \
  X(magic_addpoisonmagic_v, ) \
  X(magic_statusimmunity_b, ) \
  X(magic_expenhance_v, ) \
  X(magic_expenhance_p, ) \
  X(magic_seriesres_p, ) \
  X(magic_seriesconquar_r, ) \
  X(magic_seriesenhance_r, ) \
  X(magic_createnpc, ) \
  X(magic_autoattacknpc, ) \
  X(magic_dynamicmagicshield_v, ) \
  X(magic_nomovespeed, ) \
  X(magic_changefeature1, ) \
  X(magic_changefeature2, ) \
  X(magic_stealfeature, ) \
  X(magic_addstealfeatureskill, ) \
  X(magic_lucky_v_partner, ) \
  X(magic_listen_msg, ) \
  X(magic_lifereplenish_p, ) \
  X(magic_returnskill_p, ) \
  X(magic_poisondamagereturn_v, ) \
  X(magic_poisondamagereturn_p, ) \
  X(magic_autoskill, ) \
  X(magic_hide, ) \
  X(magic_poison2decmana_p, ) \
  X(magic_staticmagicshield_v, ) \
  X(magic_staticmagicshieldmax_p, ) \
  X(magic_add120skillexpenhance_p, ) \
  X(magic_prop_invincibility, ) \
  X(magic_prop_showhide, ) \
  X(magic_prop_ignoretrap, ) \
  X(magic_manareplenish_p, ) \
  X(magic_revive, ) \
  X(magic_ignoreskill, ) \
  X(magic_ignoreinitiative, ) \
  X(magic_infectcurse, ) \
  X(magic_infectpoison, ) \
  X(magic_ignoredefenseenhance_v, ) \
  X(magic_ignoredefenseenhance_p, ) \
  X(magic_staticmagicshieldcur_p, ) \
  X(magic_suddendeath, ) \
  X(magic_deadlystrikedamageenhance_p, ) \
  X(magic_expxiuwei_v, ) \
  X(magic_setblurstate, ) \
  X(magic_lifegrow_v, ) \
  X(magic_managrow_v, ) \
  X(magic_staminagrow_v, ) \
  X(magic_addexpshare, ) \
  X(magic_subexplose, ) \
  X(magic_ignoreattackontime, ) \
  X(magic_poisontimeenhance_p, ) \
  X(magic_protected, ) \
  X(magic_removestate, ) \
  X(magic_removeshield, ) \
  X(magic_skilldamageptrim, ) \
  X(magic_defencedeadlystrikedamagetrim, ) \
  X(magic_seriesenhance, ) \
  X(magic_seriesabate, ) \
  X(magic_weaponbasedamagetrim, ) \
  X(magic_posionweaken, ) \
  X(magic_skillselfdamagetrim, ) \
  X(magic_skillexpaddtion_p, ) \
  X(magic_allseriesstateresisttime, ) \
  X(magic_allseriesstateresistrate, ) \
  X(magic_allspecialstateresisttime, ) \
  X(magic_allspecialstateresistrate, ) \
  X(magic_domainchangeself, ) \
  X(magic_adddomainskill1, ) \
  X(magic_adddomainskill2, ) \
  X(magic_adddomainskill3, ) \
  X(magic_stealskillstate, ) \
  X(magic_wastemanap, ) \
  X(magic_ignoreattack, ) \
  X(magic_damage_added, ) \
  X(magic_seriesstate_added, ) \
  X(magic_addenchant, ) \
  X(magic_locked, ) \
  X(magic_ignoreresist_p, ) \
  X(magic_defense_state, ) \
  X(magic_hide_all, ) \
  X(magic_clearcd, ) \
  X(magic_rdclifewithdis, ) \
  X(magic_runattackmany, ) \
  X(magic_addedwithenemycount, ) \
  X(magic_runattack_damageadded, ) \
  X(magic_attackenhancebycostmana_p, ) \
  X(magic_ignore_debuff, ) \
  X(magic_state_begin, = 512) \
  X(magic_state_hurt, ) \
  X(magic_state_hurt_end, = 522) \
  X(magic_state_weak, ) \
  X(magic_state_weak_end, = 532) \
  X(magic_state_slowall, ) \
  X(magic_state_slowall_end, = 542) \
  X(magic_state_burn, ) \
  X(magic_state_burn_end, = 552) \
  X(magic_state_stun, ) \
  X(magic_state_stun_end, = 562) \
  X(magic_state_fixed, ) \
  X(magic_state_fixed_end, = 572) \
  X(magic_state_palsy, ) \
  X(magic_state_palsy_end, = 582) \
  X(magic_state_slowrun, ) \
  X(magic_state_slowrun_end, = 592) \
  X(magic_state_freeze, ) \
  X(magic_state_freeze_end, = 602) \
  X(magic_state_confuse, ) \
  X(magic_state_confuse_end, = 612) \
  X(magic_state_knock, ) \
  X(magic_state_knock_end, = 622) \
  X(magic_state_drag, ) \
  X(magic_state_drag_end, = 632) \
  X(magic_state_silence, ) \
  X(magic_state_silence_end, = 642) \
  X(magic_state_zhican, ) \
  X(magic_state_zhican_end, = 652) \
  X(magic_state_float, ) \
  X(magic_state_float_end, = 662) \
  X(magic_state_end, ) \
  X(magic_damage_resist_begin, = 768) \
  X(magic_damage_all_resist, ) \
  X(magic_damage_physics_resist, ) \
  X(magic_damage_poison_resist, ) \
  X(magic_damage_cold_resist, ) \
  X(magic_damage_fire_resist, ) \
  X(magic_damage_light_resist, ) \
  X(magic_damage_series_resist, ) \
  X(magic_damage_resist_end, ) \
  X(magic_damage_receive_begin, = 848) \
  X(magic_damage_physics_receive_p, ) \
  X(magic_damage_poison_receive_p, ) \
  X(magic_damage_cold_receive_p, ) \
  X(magic_damage_fire_receive_p, ) \
  X(magic_damage_light_receive_p, ) \
  X(magic_damage_return_receive_p, ) \
  X(magic_damage_receive_end, ) \
  X(magic_trice_eff_begin, = 1024) \
  X(magic_trice_eff_attackrating_v, ) \
  X(magic_trice_eff_attackrating_p, ) \
  X(magic_trice_eff_ignoredefense_v, ) \
  X(magic_trice_eff_ignoredefense_p, ) \
  X(magic_trice_eff_physicsenhance_v, ) \
  X(magic_trice_eff_colddamage_v, ) \
  X(magic_trice_eff_firedamage_v, ) \
  X(magic_trice_eff_lightingdamage_v, ) \
  X(magic_trice_eff_poisondamage_v, ) \
  X(magic_trice_eff_magicdamage_v, ) \
  X(magic_trice_eff_physicsenhance_p, ) \
  X(magic_trice_eff_steallife_p, ) \
  X(magic_trice_eff_stealmana_p, ) \
  X(magic_trice_eff_stealstamina_p, ) \
  X(magic_trice_eff_fatallystrike_p, ) \
  X(magic_trice_eff_seriesdamage_r, ) \
  X(magic_trice_eff_physicsdamage_v, ) \
  X(magic_trice_eff_angerdamage_p, ) \
  X(magic_trice_eff_stealstate, ) \
  X(magic_trice_eff_state_begin, ) \
  X(magic_trice_eff_hurt, = 1044) \
  X(magic_trice_eff_weak, ) \
  X(magic_trice_eff_slowall, ) \
  X(magic_trice_eff_burn, ) \
  X(magic_trice_eff_stun, ) \
  X(magic_trice_eff_fixed, ) \
  X(magic_trice_eff_palsy, ) \
  X(magic_trice_eff_slowrun, ) \
  X(magic_trice_eff_freeze, ) \
  X(magic_trice_eff_confuse, ) \
  X(magic_trice_eff_knock, ) \
  X(magic_trice_eff_drag, ) \
  X(magic_trice_eff_silence, ) \
  X(magic_trice_eff_zhican, ) \
  X(magic_trice_eff_float, ) \
  X(magic_trice_eff_state_end, = 1058) \
  X(magic_trice_eff_damage_end, ) \
  X(magic_normal_end, ) \
  X(magic_skill_begin, = 1280) \
  X(magic_skill_cost_v, ) \
  X(magic_skill_costtype_v, ) \
  X(magic_skill_mintimepercast_v, ) \
  X(magic_skill_missilenum_v, ) \
  X(magic_skill_missilesform_v, ) \
  X(magic_skill_param1_v, ) \
  X(magic_skill_param2_v, ) \
  X(magic_skill_skillexp_v, ) \
  X(magic_skill_waittime, ) \
  X(magic_skill_statetime, ) \
  X(magic_skill_mintimepercastonhorse_v, ) \
  X(magic_skill_appendskill, ) \
  X(magic_skill_eventskilllevel, ) \
  X(magic_skill_deadlystrike_r, ) \
  X(magic_skill_addskilldamage1, ) \
  X(magic_skill_addskilldamage2, ) \
  X(magic_skill_addskilldamage3, ) \
  X(magic_skill_addskilldamage4, ) \
  X(magic_skill_addskilldamage5, ) \
  X(magic_skill_addskilldamage6, ) \
  X(magic_skill_attackradius, ) \
  X(magic_skill_startevent, ) \
  X(magic_skill_flyevent, ) \
  X(magic_skill_collideevent, ) \
  X(magic_skill_vanishedevent, ) \
  X(magic_skill_showevent, ) \
  X(magic_skill_shotnumber, ) \
  X(magic_skill_maxmissile, ) \
  X(magic_skill_appendskill2, ) \
  X(magic_skill_appendskill3, ) \
  X(magic_skill_appendskill4, ) \
  X(magic_skill_appendskill5, ) \
  X(magic_skill_appendskill6, ) \
  X(magic_skilldamage_p, ) \
  X(magic_appenddamage_p, ) \
  X(magic_skill_end, ) \
  X(magic_missile_begin, = 1536) \
  X(magic_missile_movekind_v, ) \
  X(magic_missile_speed_v, ) \
  X(magic_missile_lifetime_v, ) \
  X(magic_missile_height_v, ) \
  X(magic_missile_damagerange_v, ) \
  X(magic_missile_radius_v, ) \
  X(magic_missile_missrate, ) \
  X(magic_missile_hitcount, ) \
  X(magic_missile_range, ) \
  X(magic_missile_dmginterval, ) \
  X(magic_missile_zspeed, ) \
  X(magic_missile_ablility, ) \
  X(magic_missile_param, ) \
  X(magic_missile_callnpc, ) \
  X(magic_missile_drag, ) \
  X(magic_missile_random, ) \
  X(magic_missile_end, ) \
  X(magic_skilladdition_begin, = 1792) \
  X(magic_skilladdition_adddamagepercent, ) \
  X(magic_skilladdition_adddamagepercent2, ) \
  X(magic_skilladdition_adddamagepercent3, ) \
  X(magic_skilladdition_adddamagepercent4, ) \
  X(magic_skilladdition_adddamagepercent5, ) \
  X(magic_skilladdition_adddamagepercent6, ) \
  X(magic_skilladdition_addhidetime, ) \
  X(magic_skilladdition_decreasepercasttime, ) \
  X(magic_skilladdition_addskilllevel, ) \
  X(magic_skilladdition_addallskilllevel, ) \
  X(magic_skilladdition_addsingleskilllevel, ) \
  X(magic_skilladdition_addmissilethroughrate, ) \
  X(magic_skilladdition_addpowerwhencol, ) \
  X(magic_skilladdition_addrangewhencol, ) \
  X(magic_skilladdition_addstartskill, ) \
  X(magic_skilladdition_decautoskillcdtime, ) \
  X(magic_skilladdition_addmissilenum, ) \
  X(magic_skilladdition_addflyskill, ) \
  X(magic_skilladdition_addvanishskill, ) \
  X(magic_skilladdition_addmagicbydist, ) \
  X(magic_skilladdition_superpose_magic, ) \
  X(magic_skilladdition_keephide, ) \
  X(magic_skilladdition_end, ) \
  X(magic_missileaddition_begin, = 2128) \
  X(magic_missileaaddition_addrange, ) \
  X(magic_missileaaddition_addrange2, ) \
  X(magic_missileaaddition_addrange3, ) \
  X(magic_missileaaddition_addrange4, ) \
  X(magic_missileaaddition_addrange5, ) \
  X(magic_missileaaddition_addrange6, ) \
  X(magic_missileaddition_end, ) \
  X(magic_equip_active_begin, = 2304) \
  X(magic_equip_active_all_ornament, ) \
  X(magic_equip_active_suit, ) \
  X(magic_equip_active_end, ) \
  X(magic_damage_append_begin, = 4096) \
  X(magic_damage_append_hitrate, ) \
  X(magic_damage_append_series, ) \
  X(magic_damage_append_fatallystrike, ) \
  X(magic_damage_append_series_begin, ) \
  X(magic_damage_append_physics, = 4100) \
  X(magic_damage_append_cold, ) \
  X(magic_damage_append_fire, ) \
  X(magic_damage_append_light, ) \
  X(magic_damage_append_poison, ) \
  X(magic_damage_append_series_end, = 4104) \
  X(magic_damage_append_magic, ) \
  X(magic_damage_append_steallife, ) \
  X(magic_damage_append_stealmana, ) \
  X(magic_damage_append_stealstamina, ) \
  X(magic_damage_append_stealstate, ) \
  X(magic_damage_append_state_begin, ) \
  X(magic_damage_append_hurt, = 4110) \
  X(magic_damage_append_weak, ) \
  X(magic_damage_append_slowall, ) \
  X(magic_damage_append_burn, ) \
  X(magic_damage_append_stun, ) \
  X(magic_damage_append_fixed, ) \
  X(magic_damage_append_palsy, ) \
  X(magic_damage_append_slowrun, ) \
  X(magic_damage_append_freeze, ) \
  X(magic_damage_append_confuse, ) \
  X(magic_damage_append_knock, ) \
  X(magic_damage_append_drag, ) \
  X(magic_damage_append_silence, ) \
  X(magic_damage_append_zhican, ) \
  X(magic_damage_append_float, ) \
  X(magic_damage_append_state_end, = 4124) \
  X(magic_damage_append_end, ) \
  X(magic_state_effect_begin, = 4352) \
  X(state_hurt_attack, ) \
  X(state_hurt_resisttime, ) \
  X(state_hurt_resistrate, ) \
  X(state_hurt_attacktime, ) \
  X(state_hurt_attackrate, ) \
  X(state_weak_attack, ) \
  X(state_weak_resisttime, ) \
  X(state_weak_resistrate, ) \
  X(state_weak_attacktime, ) \
  X(state_weak_attackrate, ) \
  X(state_slowall_attack, ) \
  X(state_slowall_resisttime, ) \
  X(state_slowall_resistrate, ) \
  X(state_slowall_attacktime, ) \
  X(state_slowall_attackrate, ) \
  X(state_burn_attack, ) \
  X(state_burn_resisttime, ) \
  X(state_burn_resistrate, ) \
  X(state_burn_attacktime, ) \
  X(state_burn_attackrate, ) \
  X(state_stun_attack, ) \
  X(state_stun_resisttime, ) \
  X(state_stun_resistrate, ) \
  X(state_stun_attacktime, ) \
  X(state_stun_attackrate, ) \
  X(state_fixed_attack, ) \
  X(state_fixed_resisttime, ) \
  X(state_fixed_resistrate, ) \
  X(state_fixed_attacktime, ) \
  X(state_fixed_attackrate, ) \
  X(state_palsy_attack, ) \
  X(state_palsy_resisttime, ) \
  X(state_palsy_resistrate, ) \
  X(state_palsy_attacktime, ) \
  X(state_palsy_attackrate, ) \
  X(state_slowrun_attack, ) \
  X(state_slowrun_resisttime, ) \
  X(state_slowrun_resistrate, ) \
  X(state_slowrun_attacktime, ) \
  X(state_slowrun_attackrate, ) \
  X(state_freeze_attack, ) \
  X(state_freeze_resisttime, ) \
  X(state_freeze_resistrate, ) \
  X(state_freeze_attacktime, ) \
  X(state_freeze_attackrate, ) \
  X(state_confuse_attack, ) \
  X(state_confuse_resisttime, ) \
  X(state_confuse_resistrate, ) \
  X(state_confuse_attacktime, ) \
  X(state_confuse_attackrate, ) \
  X(state_knock_attack, ) \
  X(state_knock_resisttime, ) \
  X(state_knock_resistrate, ) \
  X(state_knock_attacktime, ) \
  X(state_knock_attackrate, ) \
  X(state_silence_attack, ) \
  X(state_silence_resisttime, ) \
  X(state_silence_resistrate, ) \
  X(state_silence_attacktime, ) \
  X(state_silence_attackrate, ) \
  X(state_drag_attack, ) \
  X(state_drag_resisttime, ) \
  X(state_drag_resistrate, ) \
  X(state_drag_attacktime, ) \
  X(state_drag_attackrate, ) \
  X(state_zhican_attack, ) \
  X(state_zhican_resisttime, ) \
  X(state_zhican_resistrate, ) \
  X(state_zhican_attacktime, ) \
  X(state_zhican_attackrate, ) \
  X(state_float_attack, ) \
  X(state_float_resisttime, ) \
  X(state_float_resistrate, ) \
  X(state_float_attacktime, ) \
  X(state_float_attackrate, ) \
  X(state_hurt_ignore, ) \
  X(state_weak_ignore, ) \
  X(state_slowall_ignore, ) \
  X(state_burn_ignore, ) \
  X(state_stun_ignore, ) \
  X(state_fixed_ignore, ) \
  X(state_palsy_ignore, ) \
  X(state_slowrun_ignore, ) \
  X(state_freeze_ignore, ) \
  X(state_confuse_ignore, ) \
  X(state_knock_ignore, ) \
  X(state_silence_ignore, ) \
  X(state_drag_ignore, ) \
  X(state_zhican_ignore, ) \
  X(state_float_ignore, ) \
  X(magic_me2metaldamage_p, ) \
  X(magic_me2waterdamage_p, ) \
  X(magic_me2firedamage_p, ) \
  X(magic_me2earthdamage_p, ) \
  X(magic_me2wooddamage_p, ) \
  X(magic_ignore_curse_p, ) \
  X(magic_immune_skill_1, ) \
  X(magic_immune_skill_2, ) \
  X(magic_immune_skill_3, ) \
  X(magic_immune_skill_4, ) \
  X(magic_immune_skill_5, ) \
  X(magic_immune_skill_6, ) \
  X(magic_immune_skill_7, ) \
  X(magic_immune_skill_8, ) \
  X(magic_immune_skill_9, ) \
  X(magic_immune_skill_10, ) \
  X(magic_immune_skill_11, ) \
  X(magic_immune_skill_12, ) \
  X(magic_immune_skill_13, ) \
  X(magic_immune_skill_14, ) \
  X(magic_immune_skill_15, ) \
  X(magic_immune_skill_16, ) \
  X(magic_immune_skill_17, ) \
  X(magic_immune_skill_18, ) \
  X(magic_immune_skill_19, ) \
  X(magic_immune_skill_20, ) \
  X(magic_reduce_near_magic_damage, ) \
  X(magic_reduce_far_magic_damage, ) \
  X(magic_reduce_near_physic_damage, ) \
  X(magic_reduce_far_physic_damage, ) \
  X(magic_manatoskill_enhance, ) \
  X(magic_addfiredamage_p, ) \
  X(magic_addcolddamage_p, ) \
  X(magic_addlightingdamage_p, ) \
  X(magic_addpoisondamage_p, ) \
  X(magic_addcoldmagic_p, ) \
  X(magic_addfiremagic_p, ) \
  X(magic_addlightingmagic_p, ) \
  X(magic_addpoisonmagic_p, ) \
  X(magic_create_illusion, ) \
  X(magic_damage_inc_p, ) \
  X(magic_redeivedamage_dec_p2, ) \
  X(magic_ban_skill_1, ) \
  X(magic_ban_skill_2, ) \
  X(magic_ban_skill_3, ) \
  X(magic_ban_skill_4, ) \
  X(magic_ban_skill_5, ) \
  X(magic_ban_skill_6, ) \
  X(magic_skill_cost_buff1layers_v, ) \
  X(magic_skill_cost_buff2layers_v, ) \
  X(magic_skill_cost_buff3layers_v, ) \
  X(magic_skill_cost_buff4layers_v, ) \
  X(magic_skill_cost_buff5layers_v, ) \
  X(magic_skill_cost_buff6layers_v, ) \
  X(magic_addmaxhpbymaxmp_p, ) \
  X(magic_fastlifereplenish_byvitality, ) \
  X(magic_skilldamageptrimbylesshp, ) \
  X(magic_immediatereplbymaxstate_p, ) \
  X(magic_addweaponbasedamagetrimbyvitality, ) \
  X(chuaduclos, ) \
  X(chuakhams, ) \
  X(magic_addphysicsdamage_p1, ) \
  X(magic_addphysicsmagic_p1, ) \
  X(magic_end, )

// Property identifiers of skills, items, buffs and enchantments. The numbers are those of the data
// files and of the server's property texts, gaps and shared values included, so members are never
// renumbered; a member without an explicit value is the one before it plus one.
enum class MAGIC_ATTRIB : std::int32_t {
// The second argument carries its own equals sign, or is empty, so one pattern serves both kinds
// of entry: X(magic_normal_begin, = 80) becomes "magic_normal_begin = 80," and
// X(magic_armordefense_v, ) becomes "magic_armordefense_v ,", which the compiler numbers 1, after
// magic_item_begin at 0. The comma belongs to this macro because the list has no separators, and
// an enum accepts the trailing one. This helper is undefined right after use, while the list macro
// stays defined because the .cpp expands it again.
#define CLIENT_MAGIC_ATTRIB_ENUM(name, value) name value,
  // Shared numbers come from explicit values that restate the count. magic_trice_eff_stealstate is
  // 1043, so magic_trice_eff_state_begin becomes 1044, and magic_trice_eff_hurt is then set to
  // 1044 as well. At the other end magic_trice_eff_float counts up to 1058 and
  // magic_trice_eff_state_end repeats it. Such pairs compare equal, and a switch cannot have a
  // case for both. Some range ends work differently: magic_trice_eff_damage_end has a number of
  // its own, 1059, so check whether an end marker is shared before using it as a bound.
  CLIENT_MAGIC_ATTRIB_MEMBERS(CLIENT_MAGIC_ATTRIB_ENUM)
#undef CLIENT_MAGIC_ATTRIB_ENUM
};

// One row of the name table. It is a plain aggregate that the .cpp fills by position, name first
// and number second, so the order of the fields matters. Both fields can be constant-evaluated,
// which lets the table be built and its order checked during compilation.
struct MagicAttribMember {
  // Does not own its text: in the table it views a string literal made from the enumerator, so it
  // outlives any caller and may be kept without a copy. The text is spelled exactly like the
  // enumerator, so renaming a member also changes the string that MagicAttribFromName accepts.
  std::string_view name;
  // Not unique across the table: magic_damage_append_poison and magic_damage_append_series_end
  // both hold 4104. Use the name where the two must be told apart, and do not treat the number as
  // an index into the table, since the gaps make it run far ahead of the position: the third row
  // already holds 80.
  MAGIC_ATTRIB value;
};

// Every member in declaration order (values never decrease along it).
std::span<const MagicAttribMember> MagicAttribMembers();

// The member of that name; the catalogue's symbol names are member names.
std::optional<MAGIC_ATTRIB> MagicAttribFromName(std::string_view name);

// The first member declared with the value, for logs; empty for a value no member has.
std::string_view MagicAttribName(MAGIC_ATTRIB value);

}  // namespace game
