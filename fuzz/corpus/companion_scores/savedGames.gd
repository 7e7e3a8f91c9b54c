[{"players":2,"win":true,"date":639012345678901234,"score":57,"difficulty":"Hard"},{"players":4,"win":false,"date":638700000000000000,"score":12,"difficulty":"Normal"}]
