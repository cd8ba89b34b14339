#pragma once
#include <QMessageBox>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

// Runs action and answers every message box that opens meanwhile by pressing the first of
// buttons that it offers (a box that offers none of them is rejected); returns the boxes'
// texts in the order they opened.
std::vector<QString> MessagesDuring(const std::function<void()>& action,
                                    std::initializer_list<QMessageBox::StandardButton> buttons);
