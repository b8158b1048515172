#include "dressup/dress_themes.h"

using engine::Ease;
using D = DressUp_Script;
using X = DressTheme::Extra;

const std::vector<DressTheme>& dressThemes() {
    static const std::vector<DressTheme> themes{
        {"Wedding",
         0,
         "WeddingDress",
         "WeddingTheme_Dresses/",
         {1, 2, 4, 7, 8, 11, 13, 16, 17, 19, 23, 24, 28},
         0.27,
         Ease::InOutBounce,
         &D::WeddingDress_Obj,
         X::None,
         false},
        {"Beach",
         1,
         "BeachDress",
         "BeachTheme_Dresses/",
         {2, 5, 7, 9, 11, 14, 17, 19, 20},
         0.27,
         Ease::InOutBounce,
         &D::BeachDress_Obj,
         X::None,
         false},
        {"Egypt",
         2,
         "EgyptDress",
         "EgyptTheme_Dresses/",
         {3, 4, 8, 9, 11, 12, 13, 15, 16, 18, 21},
         0.27,
         Ease::InOutBounce,
         &D::EgyptDress_Obj,
         X::None,
         false},
        {"Prom",
         3,
         "PromDress",
         "PromNightTheme_Dresses/",
         {2, 4, 5, 7, 9, 10, 14, 17, 18, 20, 23, 27, 30, 31},
         0.27,
         Ease::InOutBounce,
         &D::PromDress_Obj,
         X::PromBack,
         false},
        {"Halloween",
         4,
         "HalloweenDress",
         "HalloweenTheme_Dresses/",
         {3, 5, 6, 9, 10, 12, 13, 15, 16, 18, 20},
         0.28,
         Ease::InOutBounce,
         &D::HalloweenDress_Obj,
         X::HalloweenWings,
         false},
        {"Office",
         5,
         "OfficeDress",
         "OfficeTheme_Dresses/",
         {2, 5, 6, 9, 10, 12, 13, 15, 17, 19, 21, 24, 27, 29},
         0.28,
         Ease::InOutBounce,
         &D::OfficeDress_Obj,
         X::None,
         false},
        {"Casual",
         6,
         "CasualDress",
         "CasualTheme_Dresses/",
         {2, 4, 6, 8, 9, 11, 14, 17, 19, 21, 22, 23, 24, 28, 29, 30},
         0.28,
         Ease::InBack,
         &D::CasualDress_obj,
         X::None,
         true},
    };
    return themes;
}

const DressTheme* dressTheme(std::string_view theme) {
    for (auto& t : dressThemes())
        if (t.theme == theme) return &t;
    return nullptr;
}
