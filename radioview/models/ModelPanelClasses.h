#pragma once
// The runtime classes of a panel class that serves several radio models, one row of its table a
// model. The program opens a model's panel by the class name the model has always had: each row
// gets a class of that name, derived from CRadioView, that makes the panel of its row. The classes
// stay registered while the module that holds the table is loaded.
#include "platform/afx/CRuntimeClass.h"
#include "radioview/RadioView.h"
#include "radioview/models/ModeSwitch.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace hb::radioview {

// A model's panel as data: the name it is opened by, its form and its mode switch.
struct ModelPanelRow {
    const char* className;
    UINT form;
    ModeSwitch modes;
};

// Panel is made from its row and the row's runtime class, which it answers as its own.
template <class Panel, const auto& kRows>
class ModelPanelClasses {
public:
    ModelPanelClasses() : m_registrations(Register(kIndices)) {}

private:
    static constexpr std::size_t kCount = std::size(kRows);
    static constexpr auto kIndices = std::make_index_sequence<kCount>{};

    template <std::size_t Row>
    static CObject* Create() {
        return new Panel(kRows[Row], &s_classes[Row]);
    }
    template <std::size_t... Rows>
    static constexpr std::array<CRuntimeClass, kCount> Classes(std::index_sequence<Rows...>) {
        return {CRuntimeClass{kRows[Rows].className, static_cast<int>(sizeof(Panel)),
                              RUNTIME_CLASS(CRadioView), &Create<Rows>}...};
    }
    template <std::size_t... Rows>
    static std::array<hb::afx::ClassRegistration, kCount> Register(std::index_sequence<Rows...>) {
        return {hb::afx::ClassRegistration(&s_classes[Rows])...};
    }

    static inline constinit std::array<CRuntimeClass, kCount> s_classes = Classes(kIndices);
    std::array<hb::afx::ClassRegistration, kCount> m_registrations;
};

} // namespace hb::radioview
