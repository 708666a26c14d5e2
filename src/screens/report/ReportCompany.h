#pragma once

class Group;

// The player's company (company 1 of the company array), null without one.
Group* report_player_group();
