<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Zelto: history</source>
        <translation>Zelto: historial</translation>
    </message>
    <message>
        <source>computations, newest last</source>
        <translation>cálculos, el más reciente al final</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Keep the history for the next start</source>
        <translation>Guardar el &amp;historial para el próximo inicio</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>&amp;Desarrollo</translation>
    </message>
</context>
<context>
    <name>WorkingView</name>
    <message>
        <source>Zelto: working</source>
        <translation>Zelto: desarrollo del cálculo</translation>
    </message>
    <message>
        <source>working of the computation</source>
        <translation>desarrollo del cálculo</translation>
    </message>
    <message>
        <source>Copy as &amp;text</source>
        <translation>Copiar como &amp;texto</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Copiar como &amp;LaTeX</translation>
    </message>
    <message>
        <source>No computation yet: the working of the next one is shown here.</source>
        <translation>Aún no hay ningún cálculo: aquí se mostrará el desarrollo del próximo.</translation>
    </message>
    <message>
        <source>The last computation gave no result:</source>
        <translation>El último cálculo no dio ningún resultado:</translation>
    </message>
</context>
<context>
    <name>zelto</name>
    <message>
        <source>copied string is too long</source>
        <translation>el texto copiado es demasiado largo</translation>
    </message>
    <message>
        <source>user error</source>
        <translation>error de uso</translation>
    </message>
    <message>
        <source>nospaces_at_all():input string is too long</source>
        <translation>nospaces_at_all(): el texto introducido es demasiado largo</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>the text is too long to copy (more than 254 characters)</source>
        <translation>el texto es demasiado largo para copiarlo (más de 254 caracteres)</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copiado</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>memory error</source>
        <translation>error de memoria</translation>
    </message>
    <message>
        <source>zelto: file input error</source>
        <translation>zelto: error al leer el archivo</translation>
    </message>
    <message>
        <source>compute &amp;vector length</source>
        <translation>Calcular la &amp;longitud del vector</translation>
    </message>
    <message>
        <source>&amp;normate vector</source>
        <translation>&amp;Normalizar el vector</translation>
    </message>
    <message>
        <source>compute &amp;end value of annual payments</source>
        <translation>Calcular el valor &amp;final de los pagos anuales</translation>
    </message>
    <message>
        <source>generate &amp;table of annual payments</source>
        <translation>Generar la &amp;tabla de pagos anuales</translation>
    </message>
    <message>
        <source>&amp;paste clipboard to vector/task</source>
        <translation>&amp;Pegar el portapapeles como vector/cálculo</translation>
    </message>
    <message>
        <source>&amp;copy...</source>
        <translation>&amp;Copiar...</translation>
    </message>
    <message>
        <source>... &amp;vector to clipboard (as text)</source>
        <translation>... el &amp;vector al portapapeles (como texto)</translation>
    </message>
    <message>
        <source>... vector to &amp;clipboard (as bitmap)</source>
        <translation>... el vector al &amp;portapapeles (como imagen)</translation>
    </message>
    <message>
        <source>... &amp;task to clipboard (as text)</source>
        <translation>... el &amp;cálculo al portapapeles (como texto)</translation>
    </message>
    <message>
        <source>... t&amp;ask to clipboard (as bitmap)</source>
        <translation>... el cá&amp;lculo al portapapeles (como imagen)</translation>
    </message>
    <message>
        <source>recall M1</source>
        <translation>Recuperar M1</translation>
    </message>
    <message>
        <source>recall M2</source>
        <translation>Recuperar M2</translation>
    </message>
    <message>
        <source>filename &amp;options...</source>
        <translation>&amp;Opciones: nombre de archivo...</translation>
    </message>
    <message>
        <source>main &amp;help-text</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>help on &amp;clipboard operations</source>
        <translation>Ayuda sobre el portapap&amp;eles</translation>
    </message>
    <message>
        <source>help on command-&amp;line arguments</source>
        <translation>Ayuda sobre la línea de co&amp;mandos</translation>
    </message>
    <message>
        <source>&amp;copy website URL to clipboard</source>
        <translation>Copiar la dirección del sitio &amp;web</translation>
    </message>
    <message>
        <source>license cond&amp;itions</source>
        <translation>Cond&amp;iciones de la licencia</translation>
    </message>
    <message>
        <source>&amp;About / Copyright-Information</source>
        <translation>Acerca de Zelto / de&amp;rechos de autor</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>calculadora</translation>
    </message>
    <message>
        <source>zelto: hint</source>
        <translation>zelto: nota</translation>
    </message>
    <message>
        <source>The table of annual payments or withdrawals
has just been copied as bitmap to the clipboard.</source>
        <translation>La tabla de pagos o retiradas anuales
se acaba de copiar como imagen al portapapeles.</translation>
    </message>
    <message>
        <source>About Zelto</source>
        <translation>Acerca de Zelto</translation>
    </message>
    <message>
        <source>license conditions</source>
        <translation>Condiciones de la licencia</translation>
    </message>
    <message>
        <source>Zelto is free software under the MIT licence.

You may use, copy, modify, merge, publish, distribute, sublicense and sell
copies of it, free of charge, provided that the copyright notice and this
permission notice are included in all copies or substantial portions.

THE SOFTWARE IS PROVIDED &quot;AS IS&quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY
CLAIM, DAMAGES OR OTHER LIABILITY ARISING FROM THE SOFTWARE OR ITS USE.

There are no fees. The full text is in the file LICENSE.</source>
        <translation>Zelto es software libre bajo la licencia MIT.

Puede usar, copiar, modificar, fusionar, publicar, distribuir, sublicenciar
y vender copias de forma gratuita, siempre que el aviso de derechos de autor
y este aviso de permiso se incluyan en todas las copias o partes sustanciales.

EL SOFTWARE SE PROPORCIONA «TAL CUAL», SIN GARANTÍA DE NINGÚN TIPO, EXPRESA
O IMPLÍCITA. EN NINGÚN CASO LOS AUTORES O TITULARES DE LOS DERECHOS SERÁN
RESPONSABLES DE NINGUNA RECLAMACIÓN, DAÑO U OTRA RESPONSABILIDAD DERIVADA
DEL SOFTWARE O DE SU USO.

No hay tasas. El texto completo (en inglés, el único con validez jurídica)
está en el archivo LICENSE.</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>división por cero</translation>
    </message>
    <message>
        <source>input error</source>
        <translation>error de entrada</translation>
    </message>
    <message>
        <source>comma has already been entered.
Multiple commata in angle-computations are not supported in this version of the program.</source>
        <translation>la coma ya se ha introducido.
Esta versión del programa no admite varias comas en los cálculos de ángulos.</translation>
    </message>
    <message>
        <source>zelto: message</source>
        <translation>zelto: mensaje</translation>
    </message>
    <message>
        <source>length of displayed vector:</source>
        <translation>longitud del vector mostrado:</translation>
    </message>
    <message>
        <source>is not possible (length=0.0)</source>
        <translation>no es posible (longitud=0.0)</translation>
    </message>
    <message>
        <source>normating vector</source>
        <translation>normalizar el vector</translation>
    </message>
    <message>
        <source>at least one vector has a length of |x| = 0 -&gt; therefor no angle calculation is possible</source>
        <translation>al menos un vector tiene longitud |x| = 0 -&gt; por tanto no es posible calcular el ángulo</translation>
    </message>
    <message>
        <source>zelto: user-entry error</source>
        <translation>zelto: error de entrada</translation>
    </message>
    <message>
        <source>zelto: usage hint</source>
        <translation>zelto: consejo de uso</translation>
    </message>
    <message>
        <source>number of years too large (at most 32767)</source>
        <translation>número de años demasiado grande (32767 como máximo)</translation>
    </message>
    <message>
        <source>list file field error</source>
        <translation>error en un campo del archivo de lista</translation>
    </message>
    <message>
        <source>zelto: file open error</source>
        <translation>zelto: no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>zelto: .ini file input error</source>
        <translation>zelto: error en el archivo .ini</translation>
    </message>
    <message>
        <source>Euro currency conversion entry missing</source>
        <translation>falta la entrada de la conversión a euros</translation>
    </message>
    <message>
        <source>Dollar currency conversion entry missing</source>
        <translation>falta la entrada de la conversión a dólares</translation>
    </message>
    <message>
        <source>Euro currency conversion rate is not usable (0, negative or not finite): the default rate stays</source>
        <translation>el tipo de cambio del euro no es utilizable (0, negativo o no finito): se mantiene el tipo predeterminado</translation>
    </message>
    <message>
        <source>Dollar currency conversion rate is not usable (0, negative or not finite): the default rate stays</source>
        <translation>el tipo de cambio del dólar no es utilizable (0, negativo o no finito): se mantiene el tipo predeterminado</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>name of listfile for [KnL] ?</source>
        <translation>¿Nombre del archivo de lista para [KnL]?</translation>
    </message>
    <message>
        <source>none found (built-in rates)</source>
        <translation>no se encontró ninguno (tipos incorporados)</translation>
    </message>
    <message>
        <source>Zelto help</source>
        <translation>Ayuda de Zelto</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>Choose the list file</source>
        <translation>Elegir el archivo de lista</translation>
    </message>
    <message>
        <source>List files (*.dat);;All files (*)</source>
        <translation>Archivos de lista (*.dat);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The name of the chosen file is longer than %1 characters.</source>
        <translation>El nombre del archivo elegido tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>use right click/Menu/F10 for more commands</source>
        <translation>clic derecho/Menú/F10 para más órdenes</translation>
    </message>
    <message>
        <source>right click for more cmds</source>
        <translation>clic derecho: más órdenes</translation>
    </message>
    <message>
        <source>[start %1]</source>
        <translation>[abrir %1]</translation>
    </message>
    <message>
        <source>[start PAINT]</source>
        <translation>[abrir Dibujo]</translation>
    </message>
    <message>
        <source>[no paint app]</source>
        <translation>[sin programa]</translation>
    </message>
    <message>
        <source>
You can use a paint-program like %1 (&apos;%2&apos;) to view it.</source>
        <translation>
Puede verla con un programa de dibujo como %1 («%2»).</translation>
    </message>
    <message>
        <source>
You can use a paint-program to view it (none was found here: set ZELTO_PAINT_PROGRAM).</source>
        <translation>
Puede verla con un programa de dibujo (aquí no se encontró ninguno: defina ZELTO_PAINT_PROGRAM).</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; not found</source>
        <translation>no se encuentra el archivo de lista «%1»</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; cannot be read: %2</source>
        <translation>no se puede leer el archivo de lista «%1»: %2</translation>
    </message>
    <message>
        <source>settings file &apos;%1&apos; cannot be read: %2</source>
        <translation>no se puede leer el archivo de configuración «%1»: %2</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; has more than %2 rows: too many for a picture</source>
        <translation>el archivo de lista «%1» tiene más de %2 filas: demasiadas para una imagen</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; is being read</source>
        <translation>leyendo el archivo de lista «%1»</translation>
    </message>
    <message>
        <source>history…</source>
        <translation>Historial…</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>number of years is not a number</source>
        <translation>el número de años no es un número</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>punto decimal</translation>
    </message>
    <message>
        <source>next field</source>
        <translation>campo siguiente</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>open parenthesis</source>
        <translation>abrir paréntesis</translation>
    </message>
    <message>
        <source>close parenthesis</source>
        <translation>cerrar paréntesis</translation>
    </message>
    <message>
        <source>scalar product</source>
        <translation>producto escalar</translation>
    </message>
    <message>
        <source>vector product</source>
        <translation>producto vectorial</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>dollar conversion</source>
        <translation>conversión a dólares</translation>
    </message>
    <message>
        <source>euro conversion</source>
        <translation>conversión a euros</translation>
    </message>
    <message>
        <source>fraction</source>
        <translation>fracción</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>interés compuesto</translation>
    </message>
    <message>
        <source>capital from the list file</source>
        <translation>capital según el archivo de lista</translation>
    </message>
    <message>
        <source>end value of annual payments</source>
        <translation>valor final de los pagos anuales</translation>
    </message>
    <message>
        <source>entry to operand</source>
        <translation>entrada al operando</translation>
    </message>
    <message>
        <source>store in memory 1</source>
        <translation>guardar en la memoria 1</translation>
    </message>
    <message>
        <source>store in memory 2</source>
        <translation>guardar en la memoria 2</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>pegar</translation>
    </message>
    <message>
        <source>two or three components</source>
        <translation>dos o tres componentes</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>ángulo</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>cambiar el signo</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>retroceso</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>tecla: %1</translation>
    </message>
    <message>
        <source>keys: %1</source>
        <translation>teclas: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>no key of its own; click it, or Tab to it and press Space</source>
        <translation>sin tecla propia; haga clic en él, o llegue a él con Tab y pulse Espacio</translation>
    </message>
    <message>
        <source>component %1</source>
        <translation>componente %1</translation>
    </message>
    <message>
        <source>the keypad&apos;s decimal key</source>
        <translation>la tecla decimal del teclado numérico</translation>
    </message>
    <message>
        <source>operand</source>
        <translation>operando</translation>
    </message>
    <message>
        <source>pending operator</source>
        <translation>operador pendiente</translation>
    </message>
    <message>
        <source>active field</source>
        <translation>campo activo</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>copied string is not a number, a vector or a task of numbers</source>
        <translation>el texto copiado no es un número, ni un vector, ni un cálculo con números</translation>
    </message>
    <message>
        <source>%1 length units</source>
        <translation>%1 unidades de longitud</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no es un archivo corriente</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>larger than %1</source>
        <translation>mayor que %1</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>no es un archivo normal (%1)</translation>
    </message>
    <message>
        <source>zelto: file output error</source>
        <translation>zelto: error al escribir el archivo</translation>
    </message>
    <message>
        <source>The kept history
%1
is damaged or not a history of Zelto. It has been set aside as
%2
and a new history begins.</source>
        <translation>El historial guardado
%1
está dañado o no es un historial de Zelto. Se ha apartado como
%2
y empieza un historial nuevo.</translation>
    </message>
    <message>
        <source>The kept history cannot be read:
%1
It is left as it is; this run keeps no history.</source>
        <translation>No se puede leer el historial guardado:
%1
Se deja como está; esta sesión no guarda historial.</translation>
    </message>
    <message>
        <source>The kept history could not be removed:
%1</source>
        <translation>No se pudo eliminar el historial guardado:
%1</translation>
    </message>
    <message>
        <source>The history could not be kept:
%1
It is written again with the next computation.</source>
        <translation>No se pudo guardar el historial:
%1
Se volverá a escribir con el próximo cálculo.</translation>
    </message>
    <message>
        <source>(pop-up menu: &quot;license conditions&quot;)</source>
        <translation>(menú contextual: «Condiciones de la licencia»)</translation>
    </message>
    <message>
        <source>The remembered settings
%1
are damaged or not Zelto&apos;s. They have been set aside as
%2
and the defaults are taken.</source>
        <translation>Los ajustes recordados
%1
están dañados o no son de Zelto. Se han apartado como
%2
y se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>The remembered settings cannot be read:
%1
They are left as they are; this run remembers nothing.</source>
        <translation>No se pueden leer los ajustes recordados:
%1
Se dejan como están; esta sesión no recuerda nada.</translation>
    </message>
    <message>
        <source>The settings could not be remembered for the next start:
%1</source>
        <translation>No se pudieron recordar los ajustes para el próximo inicio:
%1</translation>
    </message>
    <message>
        <source>capital from %1 to %2 in %3 years, %4 payments</source>
        <translation>capital de %1 a %2 en %3 años, %4 pagos</translation>
    </message>
    <message>
        <source>no capital yet: Kn, e.v., KnL or the table of annual payments draw it here</source>
        <translation>aún no hay capital: Kn, e.v., KnL o la tabla lo dibujan aquí</translation>
    </message>
    <message>
        <source>Kn: capital %1 at %2 % a year</source>
        <translation>Kn: capital %1 al %2 % anual</translation>
    </message>
    <message>
        <source>e.v.: payments of %1 at %2 % a year</source>
        <translation>e.v.: pagos de %1 al %2 % anual</translation>
    </message>
    <message>
        <source>KnL: list file &apos;%1&apos;</source>
        <translation>KnL: archivo de lista «%1»</translation>
    </message>
    <message>
        <source>table of annual payments: list file &apos;%1&apos;</source>
        <translation>tabla de pagos anuales: archivo «%1»</translation>
    </message>
    <message>
        <source>after %1 years: %2</source>
        <translation>tras %1 años: %2</translation>
    </message>
    <message>
        <source>only the first %1 values are drawn</source>
        <translation>solo se dibujan los %1 primeros valores</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>capital (currency units)</source>
        <translation>capital (unidades monetarias)</translation>
    </message>
    <message>
        <source>error: no result</source>
        <translation>error: no hay resultado</translation>
    </message>
    <message>
        <source>the zero vector</source>
        <translation>el vector nulo</translation>
    </message>
    <message>
        <source>operand %1</source>
        <translation>operando %1</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>pending operator %1</source>
        <translation>operador pendiente %1</translation>
    </message>
    <message>
        <source>sum %1</source>
        <translation>suma %1</translation>
    </message>
    <message>
        <source>difference %1</source>
        <translation>diferencia %1</translation>
    </message>
    <message>
        <source>product %1</source>
        <translation>producto %1</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation>cociente %1</translation>
    </message>
    <message>
        <source>scalar product %1</source>
        <translation>producto escalar %1</translation>
    </message>
    <message>
        <source>vector product %1</source>
        <translation>producto vectorial %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <translation>ángulo %1 grados</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>longitud %1</translation>
    </message>
    <message>
        <source>unit vector %1</source>
        <translation>vector unitario %1</translation>
    </message>
    <message>
        <source>a is the zero vector</source>
        <translation>a es el vector nulo</translation>
    </message>
    <message>
        <source>b is the zero vector</source>
        <translation>b es el vector nulo</translation>
    </message>
    <message>
        <source>the result is the zero vector</source>
        <translation>el resultado es el vector nulo</translation>
    </message>
    <message>
        <source>parallel vectors: the vector product is zero</source>
        <translation>vectores paralelos: el producto vectorial es nulo</translation>
    </message>
    <message>
        <source>not to scale: arrows shorter than %1 pixels drawn longer</source>
        <translation>no a escala: flechas de menos de %1 píxeles alargadas</translation>
    </message>
    <message>
        <source>one tick: %1</source>
        <translation>una división: %1</translation>
    </message>
    <message>
        <source>Error: no result (the last good diagram in grey)</source>
        <translation>Error: no hay resultado (el último diagrama válido en gris)</translation>
    </message>
    <message>
        <source>a is the zero vector: no projection</source>
        <translation>a es el vector nulo: no hay proyección</translation>
    </message>
    <message>
        <source>area of the parallelogram = |a x b| = %1</source>
        <translation>área del paralelogramo = |a x b| = %1</translation>
    </message>
    <message>
        <source>a  operand %1</source>
        <translation>a  operando %1</translation>
    </message>
    <message>
        <source>b  entry %1</source>
        <translation>b  entrada %1</translation>
    </message>
    <message>
        <source>b  number %1</source>
        <translation>b  número %1</translation>
    </message>
    <message>
        <source>a + b = %1</source>
        <translation>a + b = %1</translation>
    </message>
    <message>
        <source>a - b = %1</source>
        <translation>a - b = %1</translation>
    </message>
    <message>
        <source>a * %1 = %2</source>
        <translation>a * %1 = %2</translation>
    </message>
    <message>
        <source>a / %1 = %2</source>
        <translation>a / %1 = %2</translation>
    </message>
    <message>
        <source>a x b = %1</source>
        <translation>a x b = %1</translation>
    </message>
    <message>
        <source>angle = %1 degrees</source>
        <translation>ángulo = %1 grados</translation>
    </message>
    <message>
        <source>|b| = %1 (unit vector on the unit circle)</source>
        <translation>|b| = %1 (vector unitario en la circunferencia unidad)</translation>
    </message>
    <message>
        <source>b / |b| = %1</source>
        <translation>b / |b| = %1</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>Zelto: diagram</source>
        <translation>Zelto: diagrama</translation>
    </message>
    <message>
        <source>vectors</source>
        <translation>vectores</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>capital</translation>
    </message>
    <message>
        <source>diagram</source>
        <translation>diagrama</translation>
    </message>
    <message>
        <source>save the diagram</source>
        <translation>guardar el diagrama</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg);;PNG picture (*.png)</source>
        <translation>dibujo SVG (*.svg);;imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>&amp;diagram…</source>
        <translation>&amp;Diagrama…</translation>
    </message>
    <message>
        <source>copy dia&amp;gram (as PNG)</source>
        <translation>Copiar el dia&amp;grama (como PNG)</translation>
    </message>
    <message>
        <source>copy diag&amp;ram (as SVG text)</source>
        <translation>Copiar el diagrama (como te&amp;xto SVG)</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>no se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>cannot look at the folder %1: %2</source>
        <translation>no se puede examinar la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 no admite escritura</translation>
    </message>
    <message>
        <source>cannot make private the folder %1: %2</source>
        <translation>no se puede hacer privada la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot lock the folder %1: %2</source>
        <translation>no se puede bloquear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 is kept busy by another program</source>
        <translation>%1 está ocupado por otro programa</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation>no se puede crear un archivo temporal en %1: %2</translation>
    </message>
    <message>
        <source>cannot make private %1: %2</source>
        <translation>no se puede hacer privado %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot set aside %1: %2</source>
        <translation>no se puede apartar %1: %2</translation>
    </message>
    <message>
        <source>the value of %1 is longer than %2 bytes</source>
        <translation>el valor de %1 tiene más de %2 bytes</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME names an absolute folder</source>
        <translation>ni XDG_CONFIG_HOME ni HOME indican una carpeta absoluta</translation>
    </message>
    <message>
        <source>capital from %1: no result</source>
        <translation>capital desde %1: no hay resultado</translation>
    </message>
    <message>
        <source>the list file was read while the diagram was closed: open the diagram before the reading to chart it</source>
        <translation>lista leída con el diagrama cerrado: ábralo antes de leerla</translation>
    </message>
    <message>
        <source>final value: %1</source>
        <translation>valor final: %1</translation>
    </message>
    <message>
        <source>the chart stops early, at year %1</source>
        <translation>el gráfico se detiene antes, en el año %1</translation>
    </message>
    <message>
        <source>the capital falls without time passing: a record of negative years or a start value</source>
        <translation>el capital baja sin que pase el tiempo: un registro de años negativos o un valor inicial</translation>
    </message>
    <message>
        <source>no result: from year %1 on the capital is no finite number</source>
        <translation>no hay resultado: desde el año %1 el capital no es un número finito</translation>
    </message>
    <message>
        <source>no result: %1 is too large for a field</source>
        <translation>no hay resultado: %1 es demasiado grande para un campo</translation>
    </message>
    <message>
        <source>payment added</source>
        <translation>ingreso</translation>
    </message>
    <message>
        <source>payment taken</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>a·b = |a| · %1 = %2</source>
        <translation>a·b = |a| · %1 = %2</translation>
    </message>
    <message>
        <source>|b| = %1 (unit vector on the unit sphere)</source>
        <translation>|b| = %1 (vector unitario en la esfera unidad)</translation>
    </message>
    <message>
        <source>|b| = 0: the zero vector has no direction</source>
        <translation>|b| = 0: el vector nulo no tiene dirección</translation>
    </message>
    <message>
        <source>the vector product needs three components: nothing to draw</source>
        <translation>el producto vectorial necesita tres componentes: nada que dibujar</translation>
    </message>
    <message>
        <source>unit circle</source>
        <translation>circunferencia unidad</translation>
    </message>
    <message>
        <source>unit sphere</source>
        <translation>esfera unidad</translation>
    </message>
    <message>
        <source>area %1</source>
        <translation>área %1</translation>
    </message>
    <message>
        <source>Error: no result</source>
        <translation>Error: no hay resultado</translation>
    </message>
    <message>
        <source>
Settings remembered in: %1
History kept in: %2</source>
        <translation>
Ajustes recordados en: %1
Historial guardado en: %2</translation>
    </message>
    <message>
        <source>nowhere (neither the XDG variable nor HOME names an absolute folder)</source>
        <translation>en ningún sitio (ni la variable XDG ni HOME indican una carpeta absoluta)</translation>
    </message>
    <message>
        <source>%1, button %2</source>
        <translation>%1, botón %2</translation>
    </message>
    <message>
        <source>The newest entries of the history could not be kept:
%1</source>
        <translation>No se pudieron guardar las entradas más recientes del historial:
%1</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <source>The list-file name remembered in
%1
holds a control character. It is not taken; the list file is %2.</source>
        <translation>El nombre del archivo de lista recordado en
%1
contiene un carácter de control. No se usa; el archivo de lista es %2.</translation>
    </message>
    <message>
        <source>larger</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>&amp;working…</source>
        <translation>De&amp;sarrollo del cálculo…</translation>
    </message>
    <message>
        <source>no result: %1</source>
        <translation>no hay resultado: %1</translation>
    </message>
    <message>
        <source>the zero vector has no direction</source>
        <translation>el vector nulo no tiene dirección</translation>
    </message>
    <message>
        <source>a vector of length 0 has no direction, so there is no angle</source>
        <translation>un vector de longitud 0 no tiene dirección, así que no hay ángulo</translation>
    </message>
    <message>
        <source>a vector product needs three components</source>
        <translation>un producto vectorial necesita tres componentes</translation>
    </message>
    <message>
        <source>a value beyond what the fields hold (10^15 and more)</source>
        <translation>un valor mayor de lo que caben en los campos (10^15 o más)</translation>
    </message>
    <message>
        <source>the number of years must be a number below 32768</source>
        <translation>el número de años debe ser un número menor que 32768</translation>
    </message>
    <message>
        <source>every record of the list file %1, in its order: K = K · (1 + p/100)^n + Z; a record marked * adds Z every year: n times K = K · (1 + p/100) + Z</source>
        <translation>cada registro del archivo de lista %1, por orden: K = K · (1 + p/100)^n + Z; un registro marcado con * suma Z cada año: n veces K = K · (1 + p/100) + Z</translation>
    </message>
    <message>
        <source>no picture can be made</source>
        <translation>no se puede crear ninguna imagen</translation>
    </message>
    <message>
        <source>the name ends neither in .svg nor in .png</source>
        <translation>el nombre no termina ni en .svg ni en .png</translation>
    </message>
    <message>
        <source>%1 — %2.</source>
        <translation>%1 — %2.</translation>
    </message>
    <message>
        <source>%1 — %2. Key %3</source>
        <translation>%1 — %2. Tecla %3</translation>
    </message>
    <message>
        <source>%1 — %2. Keys %3</source>
        <translation>%1 — %2. Teclas %3</translation>
    </message>
    <message>
        <source>Zelto %1

A calculator for vectors of two and three components
and for compound interest, annual payments and currencies.

Copyright (c) 2026 The Zelto developers.
Free software under the MIT licence
%2.</source>
        <translation>Zelto %1

Una calculadora para vectores de dos y tres componentes,
interés compuesto, pagos anuales y divisas.

Copyright (c) 2026 The Zelto developers.
Software libre bajo la licencia MIT
%2.</translation>
    </message>
    <message>
        <source>euro conversion: the first field divided by the euro rate of the settings file</source>
        <translation>conversión a euros: el primer campo dividido entre el tipo de cambio del euro del archivo de configuración</translation>
    </message>
    <message>
        <source>dollar conversion: the first field times the dollar rate of the settings file</source>
        <translation>conversión a dólares: el primer campo multiplicado por el tipo de cambio del dólar del archivo de configuración</translation>
    </message>
    <message>
        <source>types this digit into the active field</source>
        <translation>escribe esta cifra en el campo activo</translation>
    </message>
    <message>
        <source>deletes the last character of the active field</source>
        <translation>borra el último carácter del campo activo</translation>
    </message>
    <message>
        <source>moves the entry into the operand and clears the fields, to go on with a result</source>
        <translation>pasa la entrada al operando y vacía los campos, para seguir con un resultado</translation>
    </message>
    <message>
        <source>stores the entry and the operand in memory 1 (the pop-up recalls them)</source>
        <translation>guarda la entrada y el operando en la memoria 1 (el menú contextual los recupera)</translation>
    </message>
    <message>
        <source>stores the entry and the operand in memory 2 (the pop-up recalls them)</source>
        <translation>guarda la entrada y el operando en la memoria 2 (el menú contextual los recupera)</translation>
    </message>
    <message>
        <source>opens a parenthesis: the task so far waits for its value</source>
        <translation>abre un paréntesis: el cálculo hasta ahora espera su valor</translation>
    </message>
    <message>
        <source>closes the parenthesis: its value goes into the waiting task</source>
        <translation>cierra el paréntesis: su valor pasa al cálculo pendiente</translation>
    </message>
    <message>
        <source>times: the operand times the number in the middle field</source>
        <translation>por: el operando por el número del campo central</translation>
    </message>
    <message>
        <source>plus: the operand plus the entry</source>
        <translation>más: el operando más la entrada</translation>
    </message>
    <message>
        <source>angle between the operand and the entry, in radians (middle field) and degrees (last field)</source>
        <translation>ángulo entre el operando y la entrada, en radianes (campo central) y en grados (último campo)</translation>
    </message>
    <message>
        <source>minus: the operand minus the entry</source>
        <translation>menos: el operando menos la entrada</translation>
    </message>
    <message>
        <source>types the decimal point into the active field</source>
        <translation>escribe el punto decimal en el campo activo</translation>
    </message>
    <message>
        <source>divided by: the operand divided by the number in the middle field</source>
        <translation>dividido entre: el operando dividido entre el número del campo central</translation>
    </message>
    <message>
        <source>makes the next field the active one</source>
        <translation>activa el campo siguiente</translation>
    </message>
    <message>
        <source>equals: computes the pending task</source>
        <translation>igual: calcula la operación pendiente</translation>
    </message>
    <message>
        <source>fraction bar: 3 a_b/c 4 is 3/4; pressed again, 3 a_b/c 4 a_b/c 5 is 3 4/5</source>
        <translation>barra de fracción: 3 a_b/c 4 es 3/4; pulsada otra vez, 3 a_b/c 4 a_b/c 5 es 3 4/5</translation>
    </message>
    <message>
        <source>switches between vectors of two and of three components</source>
        <translation>cambia entre vectores de dos y de tres componentes</translation>
    </message>
    <message>
        <source>clears the fields and the pending operator; the active field stays</source>
        <translation>borra los campos y el operador pendiente; el campo activo se mantiene</translation>
    </message>
    <message>
        <source>opens the help</source>
        <translation>abre la ayuda</translation>
    </message>
    <message>
        <source>end value of yearly payments: payment ; rate in % per year ; years</source>
        <translation>valor final de pagos anuales: pago ; tipo en % anual ; años</translation>
    </message>
    <message>
        <source>vector product of the operand and the entry (three components)</source>
        <translation>producto vectorial del operando y la entrada (tres componentes)</translation>
    </message>
    <message>
        <source>capital from the list file of payments year by year (its name: pop-up, filename options)</source>
        <translation>capital según el archivo de lista de pagos año a año (su nombre: menú contextual, Opciones: nombre de archivo)</translation>
    </message>
    <message>
        <source>copies the task as text, after a result the vector, and shows it</source>
        <translation>copia el cálculo como texto, tras un resultado el vector, y lo muestra</translation>
    </message>
    <message>
        <source>scalar product of the operand and the entry</source>
        <translation>producto escalar del operando y la entrada</translation>
    </message>
    <message>
        <source>length of the entry</source>
        <translation>longitud de la entrada</translation>
    </message>
    <message>
        <source>pastes a vector or a task from the clipboard</source>
        <translation>pega un vector o un cálculo del portapapeles</translation>
    </message>
    <message>
        <source>compound interest: capital ; rate in % per year ; years</source>
        <translation>interés compuesto: capital ; tipo en % anual ; años</translation>
    </message>
    <message>
        <source>changes the sign of the active field</source>
        <translation>cambia el signo del campo activo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation>no se puede codificar el PNG</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>el nombre de archivo indica una carpeta</translation>
    </message>
    <message>
        <source>

Home page: %1
Settings file read: %2</source>
        <translation>

Sitio web: %1
Archivo de configuración leído: %2</translation>
    </message>
    <message>
        <source>none was found, so the built-in rates %1 and %2 are in use</source>
        <translation>ninguno, así que se usan los tipos incorporados %1 y %2</translation>
    </message>
    <message>
        <source>After hitting the &apos;OK&apos; button below, the angle alpha (in RADians)
will be displayed in the second coordinate field
and the angle converted to DEGree in the third field.</source>
        <translation>Tras pulsar el botón «Aceptar» de abajo, el ángulo alfa (en RADIANES)
aparecerá en el segundo campo de coordenadas
y el ángulo convertido a GRADOS en el tercero.</translation>
    </message>
    <message>
        <source>
The detailed calculation of cos(alpha) = (a*b) / ( |a| * |b| )
(including the conversion of alpha to DEGrees)
has just been copied as bitmap to the clipboard.</source>
        <translation>
El cálculo detallado de cos(alfa) = (a*b) / ( |a| * |b| )
(incluida la conversión de alfa a GRADOS)
se acaba de copiar como imagen al portapapeles.</translation>
    </message>
</context>
</TS>
