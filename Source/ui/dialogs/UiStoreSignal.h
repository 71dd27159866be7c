// Setters of the model types: store the value, then always emit the property's signal.
#pragma once

template <class Object, class Field, class Value>
void uiStoreAndSignal(Object* object, Field& field, const Value& value, void (Object::*changed)())
{
    field = value;
    emit(object->*changed)();
}
