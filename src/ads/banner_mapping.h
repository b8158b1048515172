#pragma once
// The ad layer's banner sizes and positions in the network's terms, shared by
// the scene banners and the medium rectangle.
#include "ads/ad_types.h"
#include "ads/networks/ad_sdk_hub.h"

namespace VelmoraStudio {

inline adsdk::BannerSize toSdkSize(BannerAdSize size) {
    switch (size) {
        case BannerAdSize::AdaptiveBanner:
            return adsdk::BannerSize::AnchoredAdaptive;
        case BannerAdSize::LargeBanner:
            return adsdk::BannerSize::MediumRectangle;
        default:
            return adsdk::BannerSize::Standard;
    }
}

inline adsdk::BannerPosition toSdkPosition(BannerAdPosition position) {
    switch (position) {
        case BannerAdPosition::TopLeft:
            return adsdk::BannerPosition::TopLeft;
        case BannerAdPosition::TopRight:
            return adsdk::BannerPosition::TopRight;
        case BannerAdPosition::Bottom:
            return adsdk::BannerPosition::Bottom;
        case BannerAdPosition::BottomLeft:
            return adsdk::BannerPosition::BottomLeft;
        case BannerAdPosition::BottomRight:
            return adsdk::BannerPosition::BottomRight;
        default:
            return adsdk::BannerPosition::Top;
    }
}

}  // namespace VelmoraStudio
